#pragma once

#include "json/jsonvalue.h"
#include "json/message.h"

#include <cstddef>
#include <string>

namespace jsonvelmora {

// The longest text of a string or number a summary shows, in characters; a
// longer one is cut and ends in "…".
inline constexpr std::size_t kSummaryTextLength = 40;

// What a value holds, in a few words, so that a user can choose a root and the
// types without reading the JSON: "number 505874924095815681", "string \"Sun
// Aug 31…\"", "object with 12 members", "array of 100 objects", "null", "true".
// An array's items are named by the facts of their place where the document
// keeps them: "objects" when every item there is one, "items" when they are of
// several kinds; elsewhere, by the first item, as it makes the item class. In a
// document that merges every item, an array counts all the items of its place,
// and says in how many arrays they stand when there are several.
Message valueSummary(const JsonValue& value);

}  // namespace jsonvelmora
