#pragma once

#include "json/message.h"
#include "json/valuekind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jsonvelmora {

class JsonTreeTag;

// A member's default (TagField::Default): one JSON value other than null,
// which the initializer puts in the dictionary it reads when the member's key
// is missing or null. Arrays and objects are kept to one level of strings,
// numbers and booleans, so that the code writes each as one exact literal.

// A string, number or boolean of a default. text: a string's contents, a
// number's literal as written, "true" or "false".
struct DefaultScalar {
    JsonValueKind kind = JsonValueKind::Null;
    std::string text;
};

struct DefaultValue {
    DefaultScalar value;  // an array's or object's kind with no text
    // An array's or object's items in order, each with its key (empty in an array).
    std::vector<std::pair<std::string, DefaultScalar>> items;
};

// Why a text is no default.
enum class DefaultFault : std::uint8_t {
    NotJson,  // not one JSON value
    Null,     // null, or null inside an array or object
    Nested,   // an array or object inside an array or object
};

// The default a text (checked UTF-8, one line) gives, or why it gives none.
std::optional<DefaultValue> parseDefault(std::string_view text, DefaultFault& fault);

// Why the member's type cannot take its default; nothing when it can (or it
// has none, or the default is no JSON value, which the edit's check refuses).
std::optional<Message> defaultFitProblem(const JsonTreeTag& tag);

// The Objective-C object the initializer reads in place of a missing value:
// @"text", @(12), [NSNumber numberWithBool:YES], @[...] or @{...}.
std::string defaultObjectText(const DefaultValue& value);
// The object of the member's default when its type takes it; empty otherwise
// (the hazard check says why).
std::string defaultObjectOf(const JsonTreeTag& tag);

}  // namespace jsonvelmora
