#pragma once

#include <optional>
#include <string>
#include <string_view>

// The JSON text laid out over lines: a container whose one-line form fits in 80
// characters, with its indentation and key, stays on one line ("[1, 2]", one blank
// after each comma and colon); any other gets a line break and indentation after
// its opening bracket and every comma, and before its closing bracket. Only white
// space between tokens changes; keys, strings, numbers and literals are copied
// byte for byte and members keep their order, duplicates too.
// Empty when the text is not exactly one JSON value (RFC 8259 grammar).
std::optional<std::string> ReformatJson(std::string_view text);
