#include "hazardwarnings.h"

#include "printablename.h"

#include "structure/nodepointer.h"

#include <string>

namespace jsonvelmora {

namespace {

const char* fieldName(HazardField field)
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

void warnOfHazards(const HazardReport& report, const std::string& file, const std::string& rootPointer,
                   std::ostream& err)
{
    // Keys, names and the file name may hold any character: each line is escaped whole.
    for (std::size_t i = 0; i < report.size() && i < kMaxWarnings; ++i) {
        const Hazard& hazard = report.hazardAt(i);
        std::string line =
            file + ": warning: " + rootPointer + nodePointer(report.nodeAt(i)) + ": " + hazard.reason.text();
        if (hazard.fix.empty())
            line += " (fix: none by an edit)";
        else
            line += std::string(" (fix: ") + fieldName(hazard.field) + " \"" + hazard.fix + "\")";
        sayLine(err, line);
    }
    if (report.size() > kMaxWarnings)
        sayLine(err, file + ": warning: " + std::to_string(report.size() - kMaxWarnings) + " more hazards not shown");
}

}  // namespace jsonvelmora
