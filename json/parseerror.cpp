/*
 * Works out line and column for a byte offset in two ways that give the same result. One rescans
 * the whole text up to the offset; the other keeps running counts over pieces handed to it in
 * order, so a CR at the end of a piece stays undecided until the next byte is known.
 */
#include "parseerror.h"

#include "bytescan.h"

#include <algorithm>
#include <utility>

namespace jsonvelmora {

Message ParseError::message() const
{
    if (!located)
        return reason;
    return Message(WINDOW_TEXT("CoreMessage", "line %1, column %2: %3"),
                   {std::to_string(line), std::to_string(column), reason});
}

ParseError parseErrorAt(std::string_view text, std::size_t offset, Message reason)
{
    ParseError error;
    error.offset = offset;
    error.reason = std::move(reason);
    // An offset past the end is placed at the end of the text, though error.offset keeps the value
    // given.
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
    error.column =
        1 + static_cast<std::size_t>(std::count_if(
                text.begin() + static_cast<std::ptrdiff_t>(lineStart), text.begin() + static_cast<std::ptrdiff_t>(end),
                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return error;
}

void TextPosition::pass(std::string_view bytes)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        // Most of a text is runs without line breaks.
        if (!m_afterCR) {
            const char* const lineBreak = findLineBreak(at, end);
            m_characters += countCharacters(at, lineBreak);
            at = lineBreak;
            if (at == end)
                break;
        }
        const char c = *at++;
        if (c == '\n') {
            ++m_line;
            m_characters = 0;
            m_afterCR = false;
            continue;
        }
        // The pending CR was a line break after all, so the count restarts before this byte is
        // added. After "\r\r" the first CR has counted and the second is pending.
        if (m_afterCR) {  // a lone CR
            ++m_line;
            m_characters = 0;
        }
        m_afterCR = c == '\r';
        m_characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
}

ParseError TextPosition::errorHere(std::size_t offset, std::optional<char> next, Message reason) const
{
    ParseError error;
    error.offset = offset;
    error.reason = std::move(reason);
    // An empty next also differs from '\n', so a CR that ends the text counts as a line break.
    const bool lineBreakBefore = m_afterCR && next != '\n';
    error.line = m_line + (lineBreakBefore ? 1 : 0);
    error.column = 1 + (lineBreakBefore ? 0 : m_characters);
    return error;
}

}  // namespace jsonvelmora
