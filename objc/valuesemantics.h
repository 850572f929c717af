#pragma once

#include "codeformats.h"

#include "templatefill.h"

#include <cstdint>
#include <string_view>

namespace jsonvelmora {

struct MemberPlan;
struct PlannedClass;

// How value semantics store, copy, compare and print one member.
enum class ValueForm : std::uint8_t {
    Object,    // by the class its type names (see the copy and decode rules in valuesemantics.cpp)
    Signed,    // a signed whole number, archived as 64 bits
    Unsigned,  // an unsigned whole number, archived as 64 bits
    Float,
    Double,
    Bool,
};

// One member as value semantics see it. Views point into the member's plan or tag.
struct ValueMember {
    std::string_view name;       // the property's
    std::string_view typeName;   // the type as edited: "NSString", "unsigned int"
    std::string_view itemClass;  // an array of generated objects: their class; otherwise empty
    ValueForm form = ValueForm::Object;
};

// The member as value semantics see it, from its plan.
ValueMember valueMemberOf(const MemberPlan& plan);

// The interface line of a class: with value semantics it adopts NSSecureCoding and NSCopying.
void appendInterface(std::string_view className, const CodeFormats& formats, LineText& out);

// With value semantics, the methods that follow initWithDictionary: in a
// class's implementation: supportsSecureCoding, initWithCoder:,
// encodeWithCoder:, copyWithZone:, isEqual:, hash and description, each built
// from every member; nothing otherwise.
void appendValueMethods(const PlannedClass& planned, const CodeFormats& formats, LineText& out);

}  // namespace jsonvelmora
