#include "applyfixes.h"

#include "objc/hazardcheck.h"
#include "structure/jsontreetag.h"

namespace {

// A round fixes names, types and storage together; a second round finds what
// the first round's new types change (storage is judged by the type as it
// stands, so a scalar made NSNumber gets strong storage in the second). More
// than this would mean two fixes undoing each other.
constexpr int kMaxRounds = 4;

CompactText* FieldOf(JsonTreeTag& tag, HazardField field)
{
    switch (field) {
    case HazardField::Name: return &tag.GeneratedName;
    case HazardField::Type: return &tag.GeneratedType;
    case HazardField::Storage: return &tag.StorageType;
    case HazardField::ItemClass: return &tag.ArrayItemType;
    case HazardField::Node: return nullptr;
    }
    return nullptr;
}

}  // namespace

bool ApplyFixes(const StructureNode& root, const CodeFormats& formats,
                const std::function<void(const StructureNode&, HazardField)>& changed, const FixNaming& naming)
{
    for (int round = 0; round < kMaxRounds; ++round) {
        const HazardReport report = CheckHazards(root, formats, naming);
        bool fixed = false;
        for (std::size_t i = 0; i < report.Size(); ++i) {
            const Hazard& hazard = report.HazardAt(i);
            CompactText* field = FieldOf(*report.NodeAt(i).tag, hazard.field);
            if (field != nullptr && !hazard.fix.empty() && *field != hazard.fix) {
                *field = hazard.fix;
                fixed = true;
                if (changed)
                    changed(report.NodeAt(i), hazard.field);
            }
        }
        if (!fixed)
            return report.Empty();
    }
    return CheckHazards(root, formats, naming).Empty();
}
