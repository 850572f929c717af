#include "hazardwarnings.h"

#include "printablename.h"

#include "structure/nodepointer.h"

#include <string>

namespace {

const char* FieldName(HazardField field)
{
    switch (field) {
    case HazardField::Name: return "name";
    case HazardField::Type: return "type";
    case HazardField::Storage: return "storage";
    case HazardField::ItemClass: return "item class";
    case HazardField::Node: return "node";
    }
    return "";
}

// A deep document can hold a hazard at every level (one class name all the way
// down), and each line's pointer grows with the depth: the lines would grow with
// the square of the depth. Past this many, one line counts the rest.
constexpr std::size_t kMaxWarnings = 100;

}  // namespace

void WarnOfHazards(const HazardReport& report, const std::string& file, const std::string& rootPointer,
                   std::ostream& err)
{
    // Keys, names and the file name may hold any character: each line is escaped whole.
    for (std::size_t i = 0; i < report.Size() && i < kMaxWarnings; ++i) {
        const Hazard& hazard = report.HazardAt(i);
        std::string line = file + ": warning: " + rootPointer + NodePointer(report.NodeAt(i)) + ": " + hazard.reason;
        if (hazard.fix.empty())
            line += " (fix: none by an edit)";
        else
            line += std::string(" (fix: ") + FieldName(hazard.field) + " \"" + hazard.fix + "\")";
        SayLine(err, line);
    }
    if (report.Size() > kMaxWarnings)
        SayLine(err, file + ": warning: " + std::to_string(report.Size() - kMaxWarnings) + " more hazards not shown");
}
