#pragma once

#include "json/message.h"

#include <string>
#include <string_view>

namespace jsonvelmora {

class JsonTreeTag;

// Whether a member declared with this type is an object pointer: every kind but
// numbers and booleans, and numbers and booleans typed NSNumber or id (as the
// emitter declares them; a type of the user's is left to the user).
bool isObjectMember(const JsonTreeTag& tag, std::string_view type);

// The type a member gets when its type cannot hold its value, by the kind of
// the value: the fitting number type, BOOL, NSString, NSNull or NSArray. Objects
// are classes, and their names are fixed as class names instead.
std::string kindDefaultType(const JsonTreeTag& tag);

// Why type cannot hold the member's kind of value; empty when it can, or when
// the type is an identifier the check does not know (a user's own typedef).
Message typeKindProblem(const JsonTreeTag& tag);

// Whether the storage attribute is one the compiler knows.
bool isKnownStorage(std::string_view storage);

// Whether the member's value is a new object that only its property holds:
// a weak or assign property would let it go at once.
bool isFreshObject(const JsonTreeTag& tag, std::string_view type);

}  // namespace jsonvelmora
