/*
 * Checks reformatJson in its two modes: strict, where a faulty text gives no result, and KeepRest,
 * where the tokens before the first fault are laid out and the rest is copied. Layouts are judged
 * by exact text for short samples, and for larger ones by unchanged content and a bound on line
 * length. The helpers make results comparable: walked turns a text into a tree dump, withoutSpace
 * strips it to its other characters, and longestLine measures it.
 */
#include "json/jsonreformat.h"

#include "structure/sampledocument.h"
#include "json/samplejson.h"
#include "jsontokens.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Counts bytes, not characters, and leaves the newline out. An empty text gives 0.
std::size_t longestLine(const std::string& text)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        longest = std::max(longest, end - start);
    // The loop sees only lines that end in a newline, so the last one is measured here: for
    // "ab\ncdef" the loop finds 2 and the tail gives 7 - 3 = 4.
    return std::max(longest, text.size() - start);
}

// The dump consists of strings, so it outlives the model and the tree, which are destroyed on
// return.
std::vector<std::string> walked(const std::string& json)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, json, tree);
    return dumpTree(tree);
}

class Reformatted : public ::testing::TestWithParam<std::string> {};

TEST_P(Reformatted, ChangesOnlyWhiteSpaceBetweenTokensAndParsesToTheSameTree)
{
    const std::string& json = GetParam();
    const std::optional<std::string> laidOut = reformatJson(json);
    ASSERT_TRUE(laidOut) << json;
    EXPECT_EQ(jsonTokens(*laidOut), jsonTokens(json));
    EXPECT_EQ(reformatJson(*laidOut), laidOut) << "reformatting again changes nothing";
    EXPECT_EQ(reformatJson(json, ReformatFaults::KeepRest), laidOut) << "a valid text has no rest to keep";
    // Only texts whose first byte is a brace are walked; this also passes over the sample that
    // starts with blanks.
    if (json.find('{') == 0) {
        EXPECT_EQ(walked(*laidOut), walked(json));
    }
}

// Tests are named by index because the texts hold characters that GoogleTest does not accept in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Texts, Reformatted,
    ::testing::Values(std::string(kSampleJSON), R"({"a":1,"a":{"b":[1,2,{"c":null}]},"a":"dup"})",
                      R"(  {"s p":"x \" y \\ z \u00e9 , : { [","e":{},"l":[],"n":-0.5e+10,"t":true,"f":false} )",
                      R"([1,"two",[3,[4]],{"five":5}])", R"("just a string")", "-12.5E-3", "null"),
    [](const ::testing::TestParamInfo<std::string>& info) { return "Text" + std::to_string(info.index); });

struct Layout {
    std::string json;
    std::string laidOut;
};

TEST(Reformat, KeepsContainersThatFitIn80CharactersOnOneLineAndBreaksTheOthers)
{
    const std::string a(30, 'a');
    const std::string b(30, 'b');
    // The limit counts characters, braces included: 9 + 71 = 80 stays on one line, 9 + 72 = 81
    // breaks. The é sample has 80 characters in 81 bytes, so counting bytes would break it. Each
    // object in the rows sample takes 51 characters, so it stays whole while the array around the
    // two breaks.
    const std::vector<Layout> cases = {
        {R"({"a":[1,{"b":true}],"c":{},"d":[]})", R"({"a": [1, {"b": true}], "c": {}, "d": []})"},
        // {"k": "..."} is 9 characters and its string; é is one character in two bytes.
        {R"({"k":")" + std::string(71, 'x') + R"("})", R"({"k": ")" + std::string(71, 'x') + R"("})"},
        {R"({"é":")" + std::string(71, 'x') + R"("})", R"({"é": ")" + std::string(71, 'x') + R"("})"},
        {R"({"k":")" + std::string(72, 'x') + R"("})", "{\n  \"k\": \"" + std::string(72, 'x') + "\"\n}"},
        {R"({"rows":[{"id":1,"name":")" + a + R"("},{"id":2,"name":")" + b + R"("}],"e":[],"n":[[1],[]]})",
         "{\n"
         "  \"rows\": [\n"
         "    {\"id\": 1, \"name\": \"" +
             a +
             "\"},\n"
             "    {\"id\": 2, \"name\": \"" +
             b +
             "\"}\n"
             "  ],\n"
             "  \"e\": [],\n"
             "  \"n\": [[1], []]\n"
             "}"},
    };
    for (const Layout& c : cases)
        EXPECT_EQ(reformatJson(c.json), c.laidOut) << c.json;
}

// A blank text is refused too, and so is anything but blanks after the first value, as in "{} {}".
TEST(Reformat, RejectsTextsThatAreNotOneJsonValue)
{
    for (const char* text : {"",           "   ",         "{",          "}",          "{\"a\" 1}",
                             "{\"a\":1,}", "[1,]",        "[1 2]",      "{a:1}",      "{\"a\":01}",
                             "{\"a\":1.}", "{\"a\":.5}",  "{\"a\":-}",  "{\"a\":1e}", "\"tab\there\"",
                             "\"\\x\"",    "\"\\u12G4\"", "\"open",     "tru",        "nul",
                             "{} {}",      "[1]]",        "{\"a\":1}x", "'single'"})
        EXPECT_FALSE(reformatJson(text)) << text;
}

// Blanks inside strings go as well, so both sides of a comparison must pass through here.
std::string withoutSpace(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
    return text;
}

TEST(ReformatUpToFault, LaysOutTheTokensBeforeTheFirstFaultAndKeepsTheRest)
{
    // A container still open at the fault is broken even when it is short: "[1,2." puts each item
    // on its own line, while a closed [1, 2] stays whole. After a trailing comma the next line's
    // indent is already written, though nothing follows it.
    const std::vector<Layout> cases = {
        // Cut in a string: the closed array fits on its line, the open object does not.
        {R"({"a":[1,2],"b":"abc)", "{\n  \"a\": [1, 2],\n  \"b\": \"abc"},
        {R"({"n":[1,2.)", "{\n  \"n\": [\n    1,\n    2."},
        {R"([{"a":1},)", "[\n  {\"a\": 1},\n  "},
        {R"({"a":[1,2})", "{\n  \"a\": [\n    1,\n    2}"},
        {"[1]]", "[1]]"},
        // The blank before the fault stays: the two literals do not run together.
        {"[true false]", "[\n  true false]"},
        {R"({"k"  :  1, "m" 2})", "{\n  \"k\": 1,\n  \"m\" 2}"},
        {"'single'", "'single'"},
        {"", ""},
    };
    for (const Layout& c : cases) {
        const std::optional<std::string> laidOut = reformatJson(c.json, ReformatFaults::KeepRest);
        ASSERT_TRUE(laidOut) << c.json;
        EXPECT_EQ(*laidOut, c.laidOut) << c.json;
        EXPECT_EQ(withoutSpace(*laidOut), withoutSpace(c.json)) << c.json;
        // Strict mode must refuse the same text, which proves that the sample does hold a fault.
        EXPECT_FALSE(reformatJson(c.json)) << c.json;
    }
}

TEST(ReformatUpToFault, LongResponseCutShortBecomesShortLinesButItsEnd)
{
    std::string json = R"({"items":[)";
    for (int i = 0; i < 2000; ++i)
        json += (i ? "," : "") + std::string(kSampleJSON);
    // With n bytes in a sample the text has 10 + 2000n + 1999 bytes, so half is 1000n + 1004. That
    // is five bytes before the end of the thousandth copy, which leaves its object, the array and
    // the outer object open.
    const std::string cut = json.substr(0, json.size() / 2);
    const std::optional<std::string> laidOut = reformatJson(cut, ReformatFaults::KeepRest);
    ASSERT_TRUE(laidOut);
    EXPECT_LT(longestLine(*laidOut), 100u);
    EXPECT_EQ(withoutSpace(*laidOut), withoutSpace(cut));
}

TEST(Reformat, DeepDocumentsStopIndentingAndKeepEveryLineShort)
{
    constexpr int kDepth = 10000;
    std::string json;
    // Each round opens an object and an array, so 20,000 containers are nested. At two blanks a
    // level the innermost indent would near 40,000, far over the 80 bytes allowed below.
    for (int i = 0; i < kDepth; ++i)
        json += R"({"k":[)";
    for (int i = 0; i < kDepth; ++i)
        json += "]}";
    const std::optional<std::string> laidOut = reformatJson(json);
    ASSERT_TRUE(laidOut);
    // The text was built without blanks, so it is its own token text.
    EXPECT_EQ(jsonTokens(*laidOut), json);
    EXPECT_LE(longestLine(*laidOut), 80u);
}

TEST(Reformat, LongOneLineDocumentBecomesShortLines)
{
    std::string json = R"({"items":[)";
    for (int i = 0; i < 2000; ++i)
        json += (i ? "," : "") + std::string(kSampleJSON);
    // With both containers closed the text is valid, so strict mode has to accept it.
    json += "]}";
    const std::optional<std::string> laidOut = reformatJson(json);
    ASSERT_TRUE(laidOut);
    EXPECT_LT(longestLine(*laidOut), 100u);
    EXPECT_EQ(jsonTokens(*laidOut), jsonTokens(json));
}

}  // namespace

}  // namespace jsonvelmora
