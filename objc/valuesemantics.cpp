/*
 * Writes the Objective-C methods that archive, copy, compare, hash and describe the objects of one
 * planned class, and picks the interface line that goes with them. appendValueMethods puts down
 * the opening and closing text of each method and, between the two, has forEach plan each member,
 * reduce the plan to a ValueMember and hand it to one append step. A step picks its template by
 * the member's ValueForm and, for some objects, by type name. Everything goes to the caller's
 * LineText in call order, so the order of the calls is the order of the generated code.
 */
#include "valuesemantics.h"

#include "classplan.h"
#include "templates.h"
#include "valuetemplates.h"

#include "structure/structurenode.h"

namespace jsonvelmora {

namespace {

using namespace valuetemplates;

// Compares the bare class name: "NSMutableArray" matches, but a spelt-out type such as
// "NSArray<Foo *>*" would not.
bool isArrayType(std::string_view type)
{
    return type == "NSArray" || type == "NSMutableArray";
}

bool isDictionaryType(std::string_view type)
{
    return type == "NSDictionary" || type == "NSMutableDictionary";
}

bool isMutableType(std::string_view type)
{
    return type == "NSMutableArray" || type == "NSMutableDictionary" || type == "NSMutableString";
}

// Decoding an object member: the classes the archive may hold for it. An array
// of generated objects allows its item class; arrays of values, dictionaries
// and id hold JSON values at any depth; any other type its own class (a
// mutable one as its immutable class, then copied mutable).
void appendDecodeObject(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    const bool mutableType = isMutableType(member.typeName);
    // The item class has to be tested first, since an array of objects would also pass the next
    // test and be decoded as plain JSON values. An NSMutableArray with item class Foo thus takes
    // kDecodeMutableArrayOfObjects, filled with name, Foo, name.
    if (isArrayType(member.typeName) && !member.itemClass.empty())
        appendTemplate(out, mutableType ? kDecodeMutableArrayOfObjects : kDecodeArrayOfObjects, name, member.itemClass,
                       name);
    else if (isArrayType(member.typeName) || isDictionaryType(member.typeName) || member.typeName == "id")
        appendTemplate(out, mutableType ? kDecodeMutableJSON : kDecodeJSON, name, name);
    else if (member.typeName == "NSMutableString")
        appendTemplate(out, kDecodeMutableObject, name, "NSString", name);
    else
        appendTemplate(out, kDecodeObject, name, member.typeName, name);
}

void appendDecode(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    // Signed and Unsigned share one template because the member's type name is a value of it.
    switch (member.form) {
    case ValueForm::Object: appendDecodeObject(member, out); break;
    case ValueForm::Signed:
    case ValueForm::Unsigned: appendTemplate(out, kDecodeInteger, name, member.typeName, name); break;
    case ValueForm::Float: appendTemplate(out, kDecodeFloat, name, name); break;
    case ValueForm::Double: appendTemplate(out, kDecodeDouble, name, name); break;
    case ValueForm::Bool: appendTemplate(out, kDecodeBool, name, name); break;
    }
}

void appendEncode(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    // The forms are grouped as in appendDecode, so that what one writes the other reads back; a
    // form added or regrouped here needs the same change there.
    switch (member.form) {
    case ValueForm::Object: appendTemplate(out, kEncodeObject, name, name); break;
    case ValueForm::Signed:
    case ValueForm::Unsigned: appendTemplate(out, kEncodeInteger, name, name); break;
    case ValueForm::Float: appendTemplate(out, kEncodeFloat, name, name); break;
    case ValueForm::Double: appendTemplate(out, kEncodeDouble, name, name); break;
    case ValueForm::Bool: appendTemplate(out, kEncodeBool, name, name); break;
    }
}

// Arrays and dictionaries are built anew of copies of their items (a generated
// item copies itself deeply); a mutable string stays mutable; any other object
// copies itself; a scalar is its value.
void appendCopy(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    const std::string_view type = member.typeName;
    // Scalars leave first, so the type names are compared for objects only. NSMutableString needs
    // its own branch before the last one, because a plain copy of it is immutable.
    if (member.form != ValueForm::Object)
        appendTemplate(out, kCopyScalar, name, name);
    else if (isArrayType(type))
        appendTemplate(out, kCopyArray, name, name, type, name);
    else if (isDictionaryType(type))
        appendTemplate(out, kCopyDictionary, name, name, type, name);
    else if (type == "NSMutableString")
        appendTemplate(out, kCopyMutableObject, name, name);
    else
        appendTemplate(out, kCopyObject, name, name);
}

void appendEqual(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    if (member.form == ValueForm::Object)
        appendTemplate(out, kEqualObject, name, name, name, name);
    else
        appendTemplate(out, kEqualScalar, name, name);
}

void appendHash(const ValueMember& member, LineText& out)
{
    // Equal objects must have equal hashes, so the hash templates have to stay in step with
    // kEqualObject and kEqualScalar.
    switch (member.form) {
    case ValueForm::Object: appendTemplate(out, kHashObject, member.name); break;
    case ValueForm::Float:
    case ValueForm::Double: appendTemplate(out, kHashFloating, member.name); break;
    case ValueForm::Signed:
    case ValueForm::Unsigned:
    case ValueForm::Bool: appendTemplate(out, kHashInteger, member.name); break;
    }
}

void appendDescribe(const ValueMember& member, LineText& out)
{
    const std::string_view name = member.name;
    // The inner fillTemplate makes the value expression, which then fills the last hole of
    // kDescribeMember. Conversion and value must be changed as a pair: a Bool uses the object
    // conversion with kBoolValue, and float shares with double, to which C promotes it in a
    // variadic call.
    switch (member.form) {
    case ValueForm::Object:
        appendTemplate(out, kDescribeMember, name, kObjectConversion, fillTemplate(kObjectValue, name));
        break;
    case ValueForm::Signed:
        appendTemplate(out, kDescribeMember, name, kSignedConversion, fillTemplate(kSignedValue, name));
        break;
    case ValueForm::Unsigned:
        appendTemplate(out, kDescribeMember, name, kUnsignedConversion, fillTemplate(kUnsignedValue, name));
        break;
    case ValueForm::Float:
    case ValueForm::Double:
        appendTemplate(out, kDescribeMember, name, kFloatingConversion, fillTemplate(kFloatingValue, name));
        break;
    case ValueForm::Bool:
        appendTemplate(out, kDescribeMember, name, kObjectConversion, fillTemplate(kBoolValue, name));
        break;
    }
}

// Appends each member's lines: step(member, out). Each pass plans the members
// anew, as the emitter does, so that no class is held planned whole.
template <typename Step>
void forEach(const PlannedClass& planned, const CodeFormats& formats, LineText& out, Step step)
{
    // The plan and the ValueMember are temporaries that last until step returns, so a step must
    // not keep views into its member.
    for (const StructureNode* member : planned.node->children)
        step(valueMemberOf(planMember(*member, formats)), out);
}

}  // namespace

ValueMember valueMemberOf(const MemberPlan& plan)
{
    // Object is the starting form and stays for an object plan, whatever its statement or
    // selector.
    ValueMember member{plan.name, plan.typeName, plan.itemClass, ValueForm::Object};
    if (plan.object)
        return member;
    // The remaining scalars are told apart by their selector: "unsignedIntValue" gives Unsigned,
    // "intValue" gives Signed, and so does any selector not matched before.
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

void appendInterface(std::string_view className, const CodeFormats& formats, LineText& out)
{
    // The unqualified kInterface comes from valuetemplates through the using directive. This
    // choice and the early return in appendValueMethods depend on the same option, so both need
    // the same formats for a class.
    appendTemplate(out, formats.valueSemantics ? kInterface : templates::kInterface, className);
}

void appendValueMethods(const PlannedClass& planned, const CodeFormats& formats, LineText& out)
{
    if (!formats.valueSemantics)
        return;
    appendTemplate(out, kSupportsSecureCoding);
    appendTemplate(out, kInitWithCoder);
    forEach(planned, formats, out, appendDecode);
    appendTemplate(out, kCloseInitWithCoder);
    appendTemplate(out, kEncodeWithCoder);
    forEach(planned, formats, out, appendEncode);
    appendTemplate(out, kCloseMethod);
    appendTemplate(out, kCopyWithZone, planned.name, planned.name);
    forEach(planned, formats, out, appendCopy);
    appendTemplate(out, kReturnCopy);
    // For a class without members forEach adds nothing, and kReturnYes directly follows this
    // opening.
    appendTemplate(out, kIsEqual, planned.name);
    // A class without members would leave the local unused.
    if (!planned.node->children.empty())
        appendTemplate(out, kOther, planned.name);
    forEach(planned, formats, out, appendEqual);
    appendTemplate(out, kReturnYes);
    appendTemplate(out, kHash);
    forEach(planned, formats, out, appendHash);
    appendTemplate(out, kReturnHash);
    appendTemplate(out, kDescription, kClassConversion, kAddressConversion, planned.name);
    forEach(planned, formats, out, appendDescribe);
    appendTemplate(out, kCloseDescription);
}

}  // namespace jsonvelmora
