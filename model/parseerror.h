#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Why a text was not accepted, and where: line and column count from 1; the
// column counts characters (not bytes) from the start of the line.
struct ParseError {
    std::size_t offset = 0;  // byte offset in the text
    std::size_t line = 1;
    std::size_t column = 1;
    std::string reason;
    // False for a reason that concerns the whole text rather than one place in it.
    bool located = true;

    // "line 3, column 17: expected ',' or '}' after an object member", or the
    // reason alone when it has no place.
    std::string message() const;
};

// A ParseError for the given byte offset of text, with line and column worked out.
// Line breaks are LF, CR LF and a lone CR.
ParseError ParseErrorAt(std::string_view text, std::size_t offset, std::string reason);
