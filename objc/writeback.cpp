#include "writeback.h"

#include "classplan.h"
#include "templatefill.h"
#include "templates.h"

#include "structure/structurenode.h"

namespace {

// The statement that writes the member back under its key; a member the
// write-back cannot box (a scalar of a type it does not know) has none, and
// the hazard check says so.
void AppendWriteMember(const MemberPlan& member, LineText& out)
{
    const std::string_view name = member.name;
    const std::string_view key = member.keyLiteral;
    switch (member.statement) {
    case MemberStatement::NestedClass: AppendTemplate(out, templates::kWriteNestedClass, name, key); return;
    case MemberStatement::ArrayOfObjects:
        AppendTemplate(out, templates::kWriteArrayOfObjects, name, key, member.itemClass, member.local);
        return;
    default: break;
    }
    if (!member.boxer.empty())
        AppendTemplate(out, templates::kWriteScalar, name, key, member.boxer);
    else if (member.object)
        AppendTemplate(out, templates::kWriteObject, name, key);
}

}  // namespace

void AppendWriteBackDeclarations(const CodeFormats& formats, LineText& out)
{
    AppendTemplate(out, formats.Modern ? templates::kModernWriteBackDeclarations : templates::kWriteBackDeclarations);
}

void AppendWriteBackDefinitions(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    AppendTemplate(out, templates::kDictionaryRepresentationStart,
                   formats.Modern ? "NSDictionary<NSString *, id>*" : "NSDictionary*");
    for (const StructureNode* member : planned.node->children)
        AppendWriteMember(PlanMember(*member, formats), out);
    AppendTemplate(out, templates::kDictionaryRepresentationEnd);
    if (formats.Modern)
        AppendTemplate(out, templates::kJSONMethods, "nullable instancetype", "nullable NSData*");
    else
        AppendTemplate(out, templates::kJSONMethods, "id", "NSData*");
}
