/*
 * Writes the Objective-C that checks a dictionary member by member before a model object is read
 * from it. The helper functions open the implementation text; each class then gets a check
 * function built from its planMember results, a method definition in its implementation and a
 * matching declaration in its interface. These functions keep no state: they append to the
 * caller's LineText, so the caller's order of calls is the order of the text.
 */
#include "checkedreading.h"

#include "classplan.h"
#include "templatefill.h"
#include "templates.h"

#include "structure/jsontreetag.h"
#include "structure/structurenode.h"

namespace jsonvelmora {

namespace {

// The class a member's value must be of, and how an error names it; no class
// (any value) for id, NSNull and the classes of the user's that hold no
// nested object.
struct ExpectedKind {
    std::string_view className;
    std::string_view kind;
};

// Statements that imply one Foundation class are settled in the switch. The rest go by
// checkedClass, which planMember fills only for Plain members: a null sample typed NSMutableArray
// is Plain with checkedClass NSArray, so an array is expected.
ExpectedKind expectedKind(const MemberPlan& member)
{
    switch (member.statement) {
    case MemberStatement::Converting: return {"NSNumber", "a number"};
    case MemberStatement::Boolean: return {"NSNumber", "a boolean"};
    case MemberStatement::MutableDictionary: return {"NSDictionary", "an object"};
    case MemberStatement::MutableString: return {"NSString", "a string"};
    case MemberStatement::MutableArray: return {"NSArray", "an array"};
    case MemberStatement::Plain:
    case MemberStatement::NestedClass:
    case MemberStatement::ArrayOfObjects: break;
    }
    const std::string_view checked = member.checkedClass;
    if (checked == "NSString")
        return {checked, "a string"};
    if (checked == "NSNumber")
        return {checked, "a number"};
    if (checked == "NSArray")
        return {checked, "an array"};
    if (checked == "NSDictionary")
        return {checked, "an object"};
    return {};
}

void appendCheckStatement(const MemberPlan& member, LineText& out)
{
    const std::string_view required = member.required ? "YES" : "NO";
    switch (member.statement) {
    case MemberStatement::NestedClass:
        appendTemplate(out, templates::kCheckNestedMember, member.keyLiteral, required, member.typeName);
        return;
    case MemberStatement::ArrayOfObjects:
        appendTemplate(out, templates::kCheckItemsMember, member.keyLiteral, required, member.itemClass);
        return;
    default: break;
    }
    const ExpectedKind expected = expectedKind(member);
    // A member without an expected class, such as one typed id, passes Nil here and an empty kind.
    const std::string expectedClass =
        expected.className.empty() ? std::string("Nil") : fillTemplate(templates::kExpectedClass, expected.className);
    appendTemplate(out, templates::kCheckMember, member.keyLiteral, expectedClass, expected.kind, required);
}

}  // namespace

bool isCheckedReadingMethodName(std::string_view name)
{
    return name == "modelWithDictionary";
}

void appendCheckedDeclaration(const CodeFormats& formats, LineText& out)
{
    appendTemplate(out, formats.modern ? templates::kModernCheckedDeclaration : templates::kCheckedDeclaration);
}

void appendCheckedHelpers(const ClassPlan& plan, LineText& out)
{
    appendTemplate(out, templates::kCheckedHelper);
    // Only the root can be without members, and then no check statement is written that could call
    // the member helpers.
    if (!plan.anyMember())
        return;
    appendTemplate(out, templates::kCheckedMemberHelper);
    bool nested = false;
    bool items = false;
    // Every class past the first is a member's: a nested object or an array's items.
    for (std::size_t index = 1; index < plan.size(); ++index)
        (plan[index].node->tag->isArrayOfObjects() ? items : nested) = true;
    // A root with an object member of its own class and an array of strings plans two classes:
    // nested is set, items is not, and only the nested helper is written.
    if (nested)
        appendTemplate(out, templates::kCheckedNestedHelper);
    if (items)
        appendTemplate(out, templates::kCheckedItemsHelper);
}

void appendCheckFunction(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    appendTemplate(out, templates::kCheckedClassStart, planned.name);
    // Each plan lives just for its own statement, so a large class is never held planned whole.
    for (const StructureNode* member : planned.node->children)
        appendCheckStatement(planMember(*member, formats), out);
    appendTemplate(out, templates::kCheckedClassEnd);
}

void appendCheckedReading(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    appendTemplate(out, templates::kCheckedReading, formats.modern ? "nullable instancetype" : "id", planned.name);
}

}  // namespace jsonvelmora
