#pragma once

#include "message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// Why a text was not accepted, and where: line and column count from 1; the
// column counts characters (not bytes) from the start of the line.
struct ParseError {
    std::size_t offset = 0;  // byte offset in the text
    std::size_t line = 1;
    std::size_t column = 1;
    Message reason;
    // False for a reason that concerns the whole text rather than one place in it.
    bool located = true;
    // Of several texts read as samples of one API, the one the place is in (0: the first).
    std::size_t sample = 0;

    // "line 3, column 17: expected ',' or '}' after an object member", or the
    // reason alone when it has no place.
    Message message() const;
};

// A ParseError for the given byte offset of text, with line and column worked out.
// Line breaks are LF, CR LF and a lone CR.
ParseError parseErrorAt(std::string_view text, std::size_t offset, Message reason);

// Line and column of a text read piece by piece, without holding it: Pass() is
// handed the bytes in order, and ErrorHere() gives what ParseErrorAt would give
// for the whole text at the position after them.
class TextPosition {
public:
    void pass(std::string_view bytes);
    // The error at offset, the position after every byte passed; next is the byte
    // there, or none where the text ends (it tells whether a CR just before is a
    // line break of its own or the start of a CR LF).
    ParseError errorHere(std::size_t offset, std::optional<char> next, Message reason) const;

private:
    std::size_t m_line = 1;
    std::size_t m_characters = 0;  // since the line began
    bool m_afterCR = false;        // the last byte passed is a CR
};

}  // namespace jsonvelmora
