#pragma once

#include "jsontreetag.h"

#include <string_view>

namespace jsonvelmora {

// Whether the code takes a member as always there: the two texts of a
// member's presence field. A required member is never nil after reading; an
// optional one may be missing or null, and reads nil, 0 or NO then.
inline constexpr std::string_view kRequired = "required";
inline constexpr std::string_view kOptional = "optional";

// Whether text is one of the two.
constexpr bool isPresence(std::string_view text)
{
    return text == kRequired || text == kOptional;
}

// The member's presence as the sample shows it: optional when its value is
// null, or when the facts of its place show it null, or missing from an object
// of its parent's place; required otherwise.
std::string_view defaultPresence(const JsonTreeTag& member);

// The menu the grid offers for the field: the two texts.
const Menu& presenceMenu();

}  // namespace jsonvelmora
