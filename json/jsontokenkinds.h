#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace jsonvelmora {

// What a byte of a JSON text belongs to, for colouring it.
enum class JsonTokenKind : std::uint8_t {
    Blank,  // white space, and what lies between tokens
    Number,
    String,
    UnclosedString,  // a string that its line ends before closing
    Property,        // a string followed by ':'
    Escape,          // an escape sequence inside a string or property
    Punctuation,     // { } [ ] : ,
    Keyword,         // true, false, null
    Error,           // anything else
};

// The kind of every byte of text, written to kinds (as many as text has bytes).
// Each line is read on its own: a JSON string holds no line break, so a line
// starts outside any token, and colouring the lines on screen needs none of
// the text before them.
void classifyJsonText(std::string_view text, std::span<JsonTokenKind> kinds);

}  // namespace jsonvelmora
