/*
 * Checks that a position counted piece by piece agrees with one found from the whole text.
 * TextPosition takes the text before an offset through pass and then gives line and column through
 * errorHere; parseErrorAt works out the same place in one call and serves as the yardstick. Short
 * texts are tried at every offset and split, and one long text at chosen ones.
 */
#include "json/parseerror.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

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

// The split must not lie beyond the offset, as offset - split is unsigned and would wrap.
ParseError countedError(std::string_view text, std::size_t offset, std::size_t split)
{
    TextPosition position;
    position.pass(text.substr(0, split));
    position.pass(text.substr(split, offset - split));
    // The byte after the passed text goes in too, since a CR at the end of that text may or may
    // not be half of a CR LF. At the end of the text there is none.
    const std::optional<char> next = offset < text.size() ? std::optional<char>(text[offset]) : std::nullopt;
    return position.errorHere(offset, next, std::string("why"));
}

TEST(TextPosition, CountsAsParseErrorAtWhereverThePiecesEnd)
{
    for (const std::string& text : kTexts) {
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            const ParseError expected = parseErrorAt(text, offset, std::string("why"));
            for (std::size_t split = 0; split <= offset; ++split) {
                const ParseError counted = countedError(text, offset, split);
                EXPECT_EQ(counted.line, expected.line) << offset << " " << split;
                EXPECT_EQ(counted.column, expected.column) << offset << " " << split;
                EXPECT_EQ(counted.offset, offset);
                EXPECT_EQ(counted.reason.text(), std::string("why"));
            }
        }
    }
}

TEST(TextPosition, CountsAByteAtATime)
{
    for (const std::string& text : kTexts) {
        // One position serves the whole text: errorHere is asked before each byte is passed and
        // must leave the count as it was.
        TextPosition position;
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            const std::optional<char> next = offset < text.size() ? std::optional<char>(text[offset]) : std::nullopt;
            const ParseError counted = position.errorHere(offset, next, std::string("why"));
            const ParseError expected = parseErrorAt(text, offset, std::string("why"));
            EXPECT_EQ(counted.line, expected.line) << offset;
            EXPECT_EQ(counted.column, expected.column) << offset;
            if (offset < text.size())
                position.pass(text.substr(offset, 1));
        }
    }
}

// Runs without a break longer than the blocks the counting takes at once, and
// breaks between them, passed in two pieces split anywhere.
TEST(TextPosition, CountsLongRunsAsParseErrorAt)
{
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "x\xC3\xA9\xE2\x9C\x93";
    text += "\r\n";
    // The literal below is in two parts because a hex escape takes every hex digit that follows,
    // and a is one.
    for (int i = 0; i < 1100; ++i)
        text += "\xF0\x9F\x98\x80"
                "a";
    text += "\r";
    text += std::string(5000, 'z');
    text += "\n\xC3\xA9";
    // 1500 groups of 1 + 2 + 3 bytes make 9000, the offset of the first CR; the 1100 groups of 4 +
    // 1 bytes after CR LF make the 5500 below.
    const std::size_t firstBreak = 9000;
    const std::size_t secondBreak = firstBreak + 2 + 5500;
    // 4080 is 680 groups of 6 bytes and so starts a character, while 4079 lies inside one; the
    // last offset but one lies inside the final two-byte character.
    for (const std::size_t offset :
         {std::size_t{0}, std::size_t{4079}, std::size_t{4080}, std::size_t{4081}, firstBreak, firstBreak + 1,
          firstBreak + 2, secondBreak, secondBreak + 1, secondBreak + 4097, text.size() - 1, text.size()}) {
        const ParseError expected = parseErrorAt(text, offset, std::string("why"));
        for (const std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{4096}, offset}) {
            // Such a split would break the precondition of countedError; offset 0 is left with the
            // empty split.
            if (split > offset)
                continue;
            const ParseError counted = countedError(text, offset, split);
            EXPECT_EQ(counted.line, expected.line) << offset << " " << split;
            EXPECT_EQ(counted.column, expected.column) << offset << " " << split;
        }
    }
    EXPECT_EQ(parseErrorAt(text, text.size(), std::string("why")).line, 4u);
}

}  // namespace

}  // namespace jsonvelmora
