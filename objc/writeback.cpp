/*
 * Emits the Objective-C text that turns a generated object back into a dictionary and JSON data,
 * as declarations for the interface and definitions for the implementation. The definitions open
 * dictionaryRepresentation, add the statement for each child of the class's node, close the method
 * and then append the JSON methods. The formats choose the signatures and whether reading is
 * checked.
 */
#include "writeback.h"

#include "classplan.h"
#include "templatefill.h"
#include "templates.h"

#include "structure/structurenode.h"

namespace jsonvelmora {

namespace {

// The statement that writes the member back under its key; a member the
// write-back cannot box (a scalar of a type it does not know) has none, and
// the hazard check says so.
void appendWriteMember(const MemberPlan& member, LineText& out)
{
    const std::string_view name = member.name;
    const std::string_view key = member.keyLiteral;
    switch (member.statement) {
    case MemberStatement::NestedClass: appendTemplate(out, templates::kWriteNestedClass, name, key); return;
    case MemberStatement::ArrayOfObjects:
        appendTemplate(out, templates::kWriteArrayOfObjects, name, key, member.itemClass, member.local);
        return;
    default: break;
    }
    // The boxer is asked first, so a member with both a boxer and the object flag is written
    // through its boxer.
    if (!member.boxer.empty())
        appendTemplate(out, templates::kWriteScalar, name, key, member.boxer);
    else if (member.object)
        appendTemplate(out, templates::kWriteObject, name, key);
}

}  // namespace

void appendWriteBackDeclarations(const CodeFormats& formats, LineText& out)
{
    // Must get the same formats as appendWriteBackDefinitions(), since modern changes the
    // signatures there too.
    appendTemplate(out, formats.modern ? templates::kModernWriteBackDeclarations : templates::kWriteBackDeclarations);
}

void appendWriteBackDefinitions(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    appendTemplate(out, templates::kDictionaryRepresentationStart,
                   formats.modern ? "NSDictionary<NSString *, id>*" : "NSDictionary*");
    for (const StructureNode* member : planned.node->children)
        appendWriteMember(planMember(*member, formats), out);
    appendTemplate(out, templates::kDictionaryRepresentationEnd);
    // Filled first on its own, because the finished text goes into a hole of the JSON methods
    // below.
    const std::string read = fillTemplate(formats.validate ? templates::kReadChecked : templates::kReadUnchecked);
    if (formats.modern)
        appendTemplate(out, templates::kJSONMethods, "nullable instancetype", "nullable NSData*", read);
    else
        appendTemplate(out, templates::kJSONMethods, "id", "NSData*", read);
}

}  // namespace jsonvelmora
