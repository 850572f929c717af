#pragma once

#include "codeformats.h"
#include "json/valuekind.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

class JsonTreeTag;
struct StructureNode;

// What the code decides about the classes of a tree before any text is
// written: which classes exist, in which order, and how each member is
// declared and read. The hazard check, the emitter and every code option read
// these decisions here; none of them makes its own.

// Whether a member gets a class of its own: an object not typed as a
// dictionary, or an array of objects (a class of its items).
bool getsClass(const JsonTreeTag& tag);

// Whether the array block's local names (rawArray_, array_, sub_) are made
// from the key: only an identifier can be part of one. Otherwise they are made
// from the member's name, since no rename could make "rawArray_user-list" compile.
bool localsNamedByKey(const JsonTreeTag& tag);

// Whether the write-back writes a member of this type as a JSON value: a
// scalar it boxes, BOOL, a class of the text, a Foundation class JSON holds, or
// id, which holds what the JSON reader gave. Any other class may hold what JSON
// cannot write.
bool writesBackAsJson(const JsonTreeTag& tag, std::string_view type);

// Whether a property of this name would clash with a method the write-back
// adds to every class.
bool isWriteBackMethodName(std::string_view name);

// The member's type as declared: scalars and booleans bare, object types with "*".
std::string memberTypeText(const JsonTreeTag& tag);

// How initWithDictionary: fills a member.
enum class MemberStatement : std::uint8_t {
    Plain,              // the object as the dictionary gives it
    Converting,         // a number read into a scalar through its NSNumber selector
    Boolean,            // a boolean read through boolValue
    NestedClass,        // an object built by a class of its own
    MutableDictionary,  // a mutable copy of the dictionary
    MutableString,      // a mutable copy of the string
    MutableArray,       // a mutable copy of the array
    ArrayOfObjects,     // each item built by the item class
};

// One member as the code declares and reads it. Views point into the member's
// tag; a plan is made when it is read (PlanMember), so that a class of a
// million members is never held planned whole.
struct MemberPlan {
    const StructureNode* node = nullptr;
    MemberStatement statement = MemberStatement::Plain;
    JsonValueKind kind = JsonValueKind::Null;  // of the sample's value
    bool object = true;                        // declared as an object (a pointer, or id), not a scalar
    bool required = true;                      // its presence field: never missing nor null
    bool canBeNil = false;                     // see PlanMember
    std::string_view name;                     // the property's
    std::string ivar;                          // the instance variable clang synthesizes: "_" + name
    std::string_view typeName;                 // the type as edited: "NSString", "int"
    std::string type;  // the type as declared: "NSString*", "int", "id"; modern: "NSArray<NSString *>*"
    std::string_view storage;
    std::string_view key;           // the JSON key, as it is
    std::string keyLiteral;         // the key as a string literal's contents
    std::string_view selector;      // Converting and Boolean: the NSNumber selector
    std::string_view boxer;         // Converting and Boolean: the NSNumber constructor the write-back boxes with
    std::string_view checkedClass;  // null-safe Plain: the class checked, empty for NSNull alone
    std::string_view itemClass;     // ArrayOfObjects: the class of each item
    std::string_view local;         // ArrayOfObjects: what its local names are made from
    std::string fallbackKeys;       // the array literal of the keys read when the key is missing; empty: none
    std::string defaultObject;      // the object literal read when it is missing; empty: none (or unfit)
    std::string defaultChecked;     // with a default: the class a null-safe read checks, or Nil
};

// The plan of one member of a class. canBeNil: an object member that may hold
// nil or NSNull after reading: an optional member (structure/presence.h: by
// default one the sample shows null or missing somewhere); with null-safe
// initializers every object member, since any value of another class reads nil.
// A member with a default its type takes is never nil.
MemberPlan planMember(const StructureNode& member, const CodeFormats& formats);

// One class to emit: its members are node's children.
struct PlannedClass {
    static constexpr std::size_t kNoHolder = static_cast<std::size_t>(-1);

    const StructureNode* node = nullptr;
    std::string_view name;           // the class name (JsonTreeTag::ClassName)
    std::size_t holder = kNoHolder;  // the class of which node is a member, by index; none for the root
};

// The planned classes from last to first, as a range-for reads them. Reverse
// iterators rather than a ranges view, which clang 14 cannot compile against
// libstdc++ 12.
struct ReversedClasses {
    std::vector<PlannedClass>::const_reverse_iterator first;
    std::vector<PlannedClass>::const_reverse_iterator last;

    auto begin() const { return first; }
    auto end() const { return last; }
    const PlannedClass& front() const { return *first; }
};

// The classes of the tree below root, root's first.
class ClassPlan {
public:
    explicit ClassPlan(const StructureNode& root);

    // In the order the classes are generated: depth first from the root, a
    // class then the whole subtree of each nested class in member order.
    const std::vector<PlannedClass>& generated() const { return m_classes; }
    std::size_t size() const { return m_classes.size(); }
    const PlannedClass& operator[](std::size_t index) const { return m_classes[index]; }
    // The texts list the classes in the reverse order: each class is put in
    // front of all generated before it, so a class comes before its holder.
    ReversedClasses listed() const { return {m_classes.rbegin(), m_classes.rend()}; }
    // Whether any class has a member: only the root can have none then.
    bool anyMember() const;

private:
    std::vector<PlannedClass> m_classes;
};

}  // namespace jsonvelmora
