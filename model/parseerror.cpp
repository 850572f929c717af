/*
 * Works out the line and column of a byte offset by scanning the text from its start, and formats
 * them with the reason.
 */
#include "parseerror.h"

#include <algorithm>
#include <utility>

std::string ParseError::message() const
{
    if (!located)
        return reason;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

ParseError ParseErrorAt(std::string_view text, std::size_t offset, std::string reason)
{
    ParseError error;
    error.offset = offset;
    error.reason = std::move(reason);
    // An offset past the end is located at the end, though error.offset keeps the given value.
    const std::size_t end = std::min(offset, text.size());
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++error.line;
            lineStart = i + 1;
        }
    }
    // UTF-8 continuation bytes do not start a character.
    error.column = 1 + static_cast<std::size_t>(std::count_if(
                           text.begin() + static_cast<std::ptrdiff_t>(lineStart),
                           text.begin() + static_cast<std::ptrdiff_t>(end),
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return error;
}
