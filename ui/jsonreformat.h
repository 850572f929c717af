#pragma once

#include <optional>
#include <string>
#include <string_view>

// The JSON text laid out over lines: a line break and indentation after every
// opening bracket and comma and before every closing bracket, one blank after a
// colon. Only white space between tokens changes; keys, strings, numbers and
// literals are copied byte for byte and members keep their order, duplicates too.
// Empty when the text is not exactly one JSON value (RFC 8259 grammar).
std::optional<std::string> ReformatJson(std::string_view text);
