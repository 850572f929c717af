#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace jsonvelmora {

// Why a name cannot stand where the generated code puts it.
enum class NameClash : std::uint8_t {
    Keyword,              // a keyword of C, Objective-C or their extensions
    PlatformMacro,        // a macro of the platform headers: the name is replaced before the compiler sees it
    NSObjectMember,       // overrides a method every class inherits from NSObject
    ArcForbidden,         // a memory-management method ARC does not let a class define
    InitializerSelector,  // a method initWithDictionary: sends to a value of unknown class
    FoundationClass,      // a class the Foundation headers declare
    FoundationName,       // a type or function the Foundation headers (or the C library they include) declare
    MethodLocal,          // a name initWithDictionary: uses for its own variables
    ReservedByC,          // "__" or "_" and an uppercase letter: C reserves every such name
};

// Where a name stands in the generated code. Ivar: an instance variable, "_"
// and a property's name (a name that C reserves in any other role).
enum class NameRole : std::uint8_t { Property, Class, Both, Ivar };

// One name the generated code must not use in its role, with the reason a user reads.
struct ReservedName {
    std::string_view name;
    NameClash clash;
    NameRole role;
    const char* reason;  // a message's pattern, with no holes
};

// Every reserved name written by hand, as one table (the Objective-C checks compile each entry).
std::span<const ReservedName> reservedNames();

// The object-like macros of the platform headers, as derived from them.
std::span<const ReservedName> headerMacros();

// Whether C reserves the name: it begins with "__", or with "_" and an uppercase letter.
bool isReservedByC(std::string_view name);

// The entry that forbids name as a property name (role Property or Both, the
// one entry of the names C reserves, or the one entry of the names whose
// instance variable is a keyword or macro); null when none does.
const ReservedName* propertyNameClash(std::string_view name);

// The entry that forbids name as a class name (role Class or Both); null when none does.
const ReservedName* classNameClash(std::string_view name);

// Whether name is a parameter of the value-semantics methods (coder, zone,
// object): each is in scope where a class name follows, which it would hide.
bool isValueMethodParameter(std::string_view name);

// An ASCII C identifier: a letter or '_', then letters, digits and '_'.
bool isIdentifier(std::string_view name);

// The name falls in one of ARC's method families that return an owned object
// (new, copy, alloc, init, mutableCopy): after any leading '_', the family's
// word followed by the end or anything but a lowercase letter.
bool inOwnershipFamily(std::string_view name);

// The C scalar types whose name holds a space, which the type cell accepts as they are.
bool isMultiWordCType(std::string_view type);

}  // namespace jsonvelmora
