#include "applyfixes.h"

#include "objc/hazardcheck.h"
#include "structure/jsontreetag.h"

namespace jsonvelmora {

namespace {

// A round fixes names, types and storage together; a second round finds what
// the first round's new types change (storage is judged by the type as it
// stands, so a scalar made NSNumber gets strong storage in the second). More
// than this would mean two fixes undoing each other.
constexpr int kMaxRounds = 4;

CompactText* fieldOf(JsonTreeTag& tag, HazardField field)
{
    switch (field) {
    case HazardField::Name: return &tag.generatedName;
    case HazardField::Type: return &tag.generatedType;
    case HazardField::Storage: return &tag.storageType;
    case HazardField::ItemClass: return &tag.arrayItemType;
    case HazardField::Node: return nullptr;
    }
    return nullptr;
}

}  // namespace

bool applyFixes(const StructureNode& root, const CodeFormats& formats,
                const std::function<void(const StructureNode&, HazardField)>& changed, const FixNaming& naming)
{
    for (int round = 0; round < kMaxRounds; ++round) {
        const HazardReport report = checkHazards(root, formats, naming);
        bool fixed = false;
        for (std::size_t i = 0; i < report.size(); ++i) {
            const Hazard& hazard = report.hazardAt(i);
            CompactText* field = fieldOf(*report.nodeAt(i).tag, hazard.field);
            if (field != nullptr && !hazard.fix.empty() && *field != hazard.fix) {
                *field = hazard.fix;
                fixed = true;
                if (changed)
                    changed(report.nodeAt(i), hazard.field);
            }
        }
        if (!fixed)
            return report.empty();
    }
    return checkHazards(root, formats, naming).empty();
}

}  // namespace jsonvelmora
