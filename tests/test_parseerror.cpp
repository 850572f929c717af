#include "json/parseerror.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// Line breaks of every kind, UTF-8 of two to four bytes, long runs without a
// break (passed eight bytes at a time) and a CR at the very end.
const std::string kTexts[] = {
    "{\"a\":1,\n\"b\":2}",
    "{\r\n\"a\":1\r\n\"b\":2}",
    "{\r\"a\":1\r\"b\":2}\r",
    "\r\r\n\n\r\r",
    "{\"\xE5\x90\x8D\xE5\xAD\x97\":\"\xC3\xA9\xF0\x9F\x98\x80 and more text than eight\",\r\n \"x\":\r1}",
    "abcdefghijklmnop\xC3\xA9qrstuvwxyz0123456789\rABCDEFGHIJ\r\nKLMNOPQRSTUVWXYZ\n",
};

ParseError Counted(std::string_view text, std::size_t offset, std::size_t split)
{
    TextPosition position;
    position.Pass(text.substr(0, split));
    position.Pass(text.substr(split, offset - split));
    const std::optional<char> next = offset < text.size() ? std::optional<char>(text[offset]) : std::nullopt;
    return position.ErrorHere(offset, next, "why");
}

TEST(TextPosition, CountsAsParseErrorAtWhereverThePiecesEnd)
{
    for (const std::string& text : kTexts) {
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            const ParseError expected = ParseErrorAt(text, offset, "why");
            for (std::size_t split = 0; split <= offset; ++split) {
                const ParseError counted = Counted(text, offset, split);
                EXPECT_EQ(counted.line, expected.line) << offset << " " << split;
                EXPECT_EQ(counted.column, expected.column) << offset << " " << split;
                EXPECT_EQ(counted.offset, offset);
                EXPECT_EQ(counted.reason, "why");
            }
        }
    }
}

TEST(TextPosition, CountsAByteAtATime)
{
    for (const std::string& text : kTexts) {
        TextPosition position;
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            const std::optional<char> next = offset < text.size() ? std::optional<char>(text[offset]) : std::nullopt;
            const ParseError counted = position.ErrorHere(offset, next, "why");
            const ParseError expected = ParseErrorAt(text, offset, "why");
            EXPECT_EQ(counted.line, expected.line) << offset;
            EXPECT_EQ(counted.column, expected.column) << offset;
            if (offset < text.size())
                position.Pass(text.substr(offset, 1));
        }
    }
}

}  // namespace
