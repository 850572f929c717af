#include "valuesemantics.h"

#include "classplan.h"
#include "templates.h"
#include "valuetemplates.h"

#include "structure/structurenode.h"

namespace {

using namespace valuetemplates;

bool IsArrayType(std::string_view type)
{
    return type == "NSArray" || type == "NSMutableArray";
}

bool IsDictionaryType(std::string_view type)
{
    return type == "NSDictionary" || type == "NSMutableDictionary";
}

bool IsMutableType(std::string_view type)
{
    return type == "NSMutableArray" || type == "NSMutableDictionary" || type == "NSMutableString";
}

// Decoding an object member: the classes the archive may hold for it. An array
// of generated objects allows its item class; arrays of values, dictionaries
// and id hold JSON values at any depth; any other type its own class (a
// mutable one as its immutable class, then copied mutable).
void AppendDecodeObject(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    const bool mutableType = IsMutableType(member.typeName);
    if (IsArrayType(member.typeName) && !member.itemClass.empty())
        AppendTemplate(out, mutableType ? kDecodeMutableArrayOfObjects : kDecodeArrayOfObjects, name, member.itemClass,
                       name);
    else if (IsArrayType(member.typeName) || IsDictionaryType(member.typeName) || member.typeName == "id")
        AppendTemplate(out, mutableType ? kDecodeMutableJSON : kDecodeJSON, name, name);
    else if (member.typeName == "NSMutableString")
        AppendTemplate(out, kDecodeMutableObject, name, "NSString", name);
    else
        AppendTemplate(out, kDecodeObject, name, member.typeName, name);
}

void AppendDecode(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    switch (member.form) {
    case ValueForm::Object: AppendDecodeObject(member, out); break;
    case ValueForm::Signed:
    case ValueForm::Unsigned: AppendTemplate(out, kDecodeInteger, name, member.typeName, name); break;
    case ValueForm::Float: AppendTemplate(out, kDecodeFloat, name, name); break;
    case ValueForm::Double: AppendTemplate(out, kDecodeDouble, name, name); break;
    case ValueForm::Bool: AppendTemplate(out, kDecodeBool, name, name); break;
    }
}

void AppendEncode(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    switch (member.form) {
    case ValueForm::Object: AppendTemplate(out, kEncodeObject, name, name); break;
    case ValueForm::Signed:
    case ValueForm::Unsigned: AppendTemplate(out, kEncodeInteger, name, name); break;
    case ValueForm::Float: AppendTemplate(out, kEncodeFloat, name, name); break;
    case ValueForm::Double: AppendTemplate(out, kEncodeDouble, name, name); break;
    case ValueForm::Bool: AppendTemplate(out, kEncodeBool, name, name); break;
    }
}

// Arrays and dictionaries are built anew of copies of their items (a generated
// item copies itself deeply); a mutable string stays mutable; any other object
// copies itself; a scalar is its value.
void AppendCopy(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    const std::string_view type = member.typeName;
    if (member.form != ValueForm::Object)
        AppendTemplate(out, kCopyScalar, name, name);
    else if (IsArrayType(type))
        AppendTemplate(out, kCopyArray, name, name, type, name);
    else if (IsDictionaryType(type))
        AppendTemplate(out, kCopyDictionary, name, name, type, name);
    else if (type == "NSMutableString")
        AppendTemplate(out, kCopyMutableObject, name, name);
    else
        AppendTemplate(out, kCopyObject, name, name);
}

void AppendEqual(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    if (member.form == ValueForm::Object)
        AppendTemplate(out, kEqualObject, name, name, name, name);
    else
        AppendTemplate(out, kEqualScalar, name, name);
}

void AppendHash(const ValueMember& member, LineText& out)
{
    switch (member.form) {
    case ValueForm::Object: AppendTemplate(out, kHashObject, member.name); break;
    case ValueForm::Float:
    case ValueForm::Double: AppendTemplate(out, kHashFloating, member.name); break;
    case ValueForm::Signed:
    case ValueForm::Unsigned:
    case ValueForm::Bool: AppendTemplate(out, kHashInteger, member.name); break;
    }
}

void AppendDescribe(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    switch (member.form) {
    case ValueForm::Object:
        AppendTemplate(out, kDescribeMember, name, kObjectConversion, FillTemplate(kObjectValue, name));
        break;
    case ValueForm::Signed:
        AppendTemplate(out, kDescribeMember, name, kSignedConversion, FillTemplate(kSignedValue, name));
        break;
    case ValueForm::Unsigned:
        AppendTemplate(out, kDescribeMember, name, kUnsignedConversion, FillTemplate(kUnsignedValue, name));
        break;
    case ValueForm::Float:
    case ValueForm::Double:
        AppendTemplate(out, kDescribeMember, name, kFloatingConversion, FillTemplate(kFloatingValue, name));
        break;
    case ValueForm::Bool:
        AppendTemplate(out, kDescribeMember, name, kObjectConversion, FillTemplate(kBoolValue, name));
        break;
    }
}

// Appends each member's lines: step(member, out). Each pass plans the members
// anew, as the emitter does, so that no class is held planned whole.
template <typename Step>
void ForEach(const PlannedClass& planned, const CodeFormats& formats, LineText& out, Step step)
{
    for (const StructureNode* member : planned.node->children)
        step(ValueMemberOf(PlanMember(*member, formats)), out);
}

}  // namespace

ValueMember ValueMemberOf(const MemberPlan& plan)
{
    ValueMember member{plan.name, plan.typeName, plan.itemClass, ValueForm::Object};
    if (plan.object)
        return member;
    if (plan.statement == MemberStatement::Boolean)
        member.form = ValueForm::Bool;
    else if (plan.selector == "floatValue")
        member.form = ValueForm::Float;
    else if (plan.selector == "doubleValue")
        member.form = ValueForm::Double;
    else
        member.form = plan.selector.starts_with("unsigned") ? ValueForm::Unsigned : ValueForm::Signed;
    return member;
}

void AppendInterface(std::string_view className, const CodeFormats& formats, LineText& out)
{
    AppendTemplate(out, formats.ValueSemantics ? kInterface : templates::kInterface, className);
}

void AppendValueMethods(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    if (!formats.ValueSemantics)
        return;
    AppendTemplate(out, kSupportsSecureCoding);
    AppendTemplate(out, kInitWithCoder);
    ForEach(planned, formats, out, AppendDecode);
    AppendTemplate(out, kCloseInitWithCoder);
    AppendTemplate(out, kEncodeWithCoder);
    ForEach(planned, formats, out, AppendEncode);
    AppendTemplate(out, kCloseMethod);
    AppendTemplate(out, kCopyWithZone, planned.name, planned.name);
    ForEach(planned, formats, out, AppendCopy);
    AppendTemplate(out, kReturnCopy);
    AppendTemplate(out, kIsEqual, planned.name);
    // A class without members would leave the local unused.
    if (!planned.node->children.empty())
        AppendTemplate(out, kOther, planned.name);
    ForEach(planned, formats, out, AppendEqual);
    AppendTemplate(out, kReturnYes);
    AppendTemplate(out, kHash);
    ForEach(planned, formats, out, AppendHash);
    AppendTemplate(out, kReturnHash);
    AppendTemplate(out, kDescription, kClassConversion, kAddressConversion, planned.name);
    ForEach(planned, formats, out, AppendDescribe);
    AppendTemplate(out, kCloseDescription);
}
