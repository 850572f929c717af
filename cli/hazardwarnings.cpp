#include "hazardwarnings.h"

#include "../model/nodepointer.h"

#include <ostream>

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

}  // namespace

void WarnOfHazards(const HazardReport& report, const std::string& file, const std::string& rootPointer,
                   std::ostream& err)
{
    for (std::size_t i = 0; i < report.Size(); ++i) {
        const Hazard& hazard = report.HazardAt(i);
        err << file << ": warning: " << rootPointer << NodePointer(report.NodeAt(i)) << ": " << hazard.reason;
        if (hazard.fix.empty())
            err << " (fix: none by an edit)\n";
        else
            err << " (fix: " << FieldName(hazard.field) << " \"" << hazard.fix << "\")\n";
    }
}
