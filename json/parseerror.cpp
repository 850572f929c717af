#include "parseerror.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

bool HoldsByte(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t match = word ^ (kEveryByte * byte);
    return ((match - kEveryByte) & ~match & kHighBits) != 0;
}

// UTF-8 continuation bytes (10xxxxxx) among the eight of word.
int ContinuationBytes(std::uint64_t word)
{
    return std::popcount(word & ~(word << 1) & kHighBits);
}

}  // namespace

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

void TextPosition::Pass(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Most of a text is runs without line breaks: eight bytes at a time there.
        if (!m_afterCR && i + 8 <= bytes.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if (!HoldsByte(word, '\n') && !HoldsByte(word, '\r')) {
                m_characters += static_cast<std::size_t>(8 - ContinuationBytes(word));
                i += 8;
                continue;
            }
        }
        const char c = bytes[i++];
        if (c == '\n') {
            ++m_line;
            m_characters = 0;
            m_afterCR = false;
            continue;
        }
        if (m_afterCR) {  // a lone CR
            ++m_line;
            m_characters = 0;
        }
        m_afterCR = c == '\r';
        m_characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
}

ParseError TextPosition::ErrorHere(std::size_t offset, std::optional<char> next, std::string reason) const
{
    ParseError error;
    error.offset = offset;
    error.reason = std::move(reason);
    const bool lineBreakBefore = m_afterCR && next != '\n';
    error.line = m_line + (lineBreakBefore ? 1 : 0);
    error.column = 1 + (lineBreakBefore ? 0 : m_characters);
    return error;
}
