#pragma once

#include "json/message.h"

#include <cstdint>
#include <string>

namespace jsonvelmora {

// What is wrong with a node's generated code.
enum class HazardKind : std::uint8_t {
    NumberOutOfRange,     // a whole number outside the range of its integer type (or of float)
    NumberFraction,       // a value that is not whole, typed as an integer
    NumberLosesDigits,    // a whole number a floating type cannot hold exactly
    NotAnIdentifier,      // a name that is empty, or holds characters a name cannot
    Keyword,              // a keyword of C or Objective-C
    PlatformMacro,        // a macro of the platform headers
    ReservedIdentifier,   // a name C reserves: "__", or "_" and an uppercase letter, at its start
    NSObjectMember,       // a property that would override a method of NSObject
    ArcForbidden,         // a property ARC does not let a class define
    InitializerSelector,  // a property named like a method the initializer sends to values of unknown class
    OwnershipFamily,      // an object property whose getter ARC reads as returning an owned object
    FoundationName,       // a class name Foundation or the C library already declares
    MethodLocal,          // a class name initWithDictionary: uses for a variable
    DuplicateClass,       // a second class of the same name in the text
    DuplicateProperty,    // a second property of the same name (or setter) in a class
    ArrayLocalClash,      // two arrays of objects whose blocks declare the same local variables
    KeysAreData,          // an object whose keys are ids or names, not fields
    StorageMismatch,      // a storage attribute that does not suit the member's type
    UnknownStorage,       // a storage attribute the compiler does not know
    BadTypeText,          // a type text that cannot be a type
    TypeKindMismatch,     // a type that cannot hold the member's kind of value
    NullInItems,          // null in some items where the type cannot hold it, or null in the sample only
    MissingInItems,       // absent from some items where the type reads that as 0
    LaterFraction,        // a fraction in a later item, typed as an integer
    LaterOutOfRange,      // a whole number in a later item beyond the type's range
    LaterLosesDigits,     // a whole number in a later item that a floating type rounds
    MixedKinds,           // values of another kind in some items
    LaterMembers,         // members that only later items have, missing from the item class
    LaterObjects,         // objects among the items of an array whose first item is none
    NonObjectItems,       // items that are no objects in an array of objects
    WriteBackMethod,      // a property named like a method the write-back or the checked reading adds to every class
    WriteBackType,        // a member the write-back cannot write as a JSON value
    DefaultUnfit,         // a default the member's type does not take
};

// The cell of the name and type grid a hazard is about.
enum class HazardField : std::uint8_t { Name, Type, Storage, ItemClass, Node };

inline constexpr int kHazardFieldCount = 5;

// One hazard of one node: what, where, why (one line a user understands), and
// the text that fixes it, for its field (empty when no edit of the node can:
// a node-wide hazard, or a number no type holds). A key that is data is fixed
// by the type "NSDictionary".
struct Hazard {
    HazardKind kind;
    HazardField field;
    Message reason;
    std::string fix;
};

}  // namespace jsonvelmora
