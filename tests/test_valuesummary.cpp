/*
 * Checks the short description that valueSummary gives of a JSON value: its kind, its first value
 * or its number of items, and for merged samples how often a member was seen. A table of texts is
 * parsed, follow() steps from the top value to the one meant, and the summary is compared as text.
 * A JsonValue is made from a bare pointer to the parsed document, so each test keeps the parse
 * outcome alive while it uses values.
 */
#include "json/jsonparser.h"
#include "json/samplesetreader.h"
#include "structure/valuesummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// Each row: a text, whether every item counts, the path to a value (a key, or
// "[]" for an array's first item), and the summary of that value.
struct Summary {
    // An empty path means the top value itself.
    const char* text;
    bool allItems;
    std::vector<std::string> path;
    const char* expected;
};

// Names a failing row by its text. The suffix tells apart rows that share a text and differ in
// allItems.
void PrintTo(const Summary& c, std::ostream* os)
{
    *os << c.text << (c.allItems ? " (all items)" : "");
}

// Walks one level for each step. "[]" takes the first child as it is; a key goes along the
// siblings to the first one with that key, so a repeated key finds its first member. {"s", "[]",
// "h"} goes to s, to its first item, then to that item's h. A step that finds nothing returns an
// unset value, which the table's test asserts against before it asks for a summary.
JsonValue follow(JsonValue value, const std::vector<std::string>& path)
{
    for (const std::string& step : path) {
        JsonValue child = value.firstChild();
        if (step != "[]") {
            while (child.isSet() && child.key() != step)
                child = child.nextSibling();
        }
        if (!child.isSet())
            return {};
        value = child;
    }
    return value;
}

class ValueSummaries : public ::testing::TestWithParam<Summary> {};

TEST_P(ValueSummaries, NameTheKindAndTheFirstValue)
{
    const Summary& c = GetParam();
    ParseOptions options;
    options.allItems = c.allItems;
    const ParseOutcome outcome = parseJsonObject(c.text, options);
    ASSERT_FALSE(outcome.error) << outcome.error->message();
    // Index 0 is the document's top value.
    const JsonValue value = follow(JsonValue(outcome.document.get(), 0), c.path);
    ASSERT_TRUE(value.isSet());
    EXPECT_EQ(valueSummary(value).text(), c.expected);
}

const std::string kLong(50, 'x');
// Forty of the fifty characters, then the ellipsis inside the closing quote.
const std::string kLongSummary = "string \"" + std::string(40, 'x') + "\u2026\"";

// Numbers appear as written, so -1.5e3 is not turned into -1500. In strings a line break, tab or
// control character is shown escaped, but an inner quote is left as it is. With every item
// counted, the lists [1,2] and [3,4,5] of two objects add up to 5 numbers in 2 arrays, and a
// leading null gives way to the first later value.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueSummaries,
    ::testing::Values(
        Summary{R"({"id":505874924095815681})", false, {"id"}, "number 505874924095815681"},
        Summary{R"({"r":-1.5e3})", false, {"r"}, "number -1.5e3"},
        Summary{
            R"({"at":"Sun Aug 31 00:29:15 +0000 2014"})", false, {"at"}, "string \"Sun Aug 31 00:29:15 +0000 2014\""},
        Summary{R"({"s":"a\nb\t\u0001\"q\""})", false, {"s"}, "string \"a\\nb\\t\\u0001\"q\"\""},
        // Forty characters, not bytes: each "é" is two bytes.
        Summary{R"({"s":"éééééééééééééééééééééééééééééééééééééééééé"})",
                false,
                {"s"},
                "string \"éééééééééééééééééééééééééééééééééééééééé\u2026\""},
        Summary{R"({"s":""})", false, {"s"}, "string \"\""},
        Summary{R"({"n":null,"t":true,"f":false})", false, {"n"}, "null"},
        Summary{R"({"n":null,"t":true,"f":false})", false, {"t"}, "true"},
        Summary{R"({"n":null,"t":true,"f":false})", false, {"f"}, "false"},
        Summary{R"({"o":{"a":1,"b":2,"c":3}})", false, {"o"}, "object with 3 members"},
        Summary{R"({"o":{"a":1}})", false, {"o"}, "object with 1 member"},
        Summary{R"({"o":{}})", false, {"o"}, "empty object"},
        Summary{R"([{"a":1},{"a":2},{"b":3}])", false, {}, "array of 3 objects"},
        Summary{R"([{"a":1}])", false, {}, "array of 1 object"},
        Summary{R"({"l":[1,2.5,3]})", false, {"l"}, "array of 3 numbers"},
        // The first item names the items, as it makes the item class, unless every item counts.
        Summary{R"({"l":[1,"two",null]})", false, {"l"}, "array of 3 numbers"},
        Summary{R"({"l":[1,"two",null]})", true, {"l"}, "array of 3 items"},
        Summary{R"({"l":[[1],[2]]})", false, {"l"}, "array of 2 arrays"},
        Summary{R"({"l":[]})", false, {"l"}, "empty array"},
        // The first item only, unless every item counts: then all of them.
        Summary{R"({"s":[{"h":[1,2]},{"h":[3,4,5]}]})", false, {"s", "[]", "h"}, "array of 2 numbers"},
        Summary{R"({"s":[{"h":[1,2]},{"h":[3,4,5]}]})", true, {"s", "[]", "h"}, "array of 5 numbers in 2 arrays"},
        Summary{R"([{"a":1},{"b":2}])", true, {}, "array of 2 objects"},
        Summary{R"({"l":[]})", true, {"l"}, "empty array"},
        Summary{R"({"s":[{"a":null},{"a":"later"}]})", true, {"s", "[]", "a"}, "string \"later\""},
        Summary{R"({"s":[{"a":1},{"b":2}]})", true, {"s", "[]"}, "object with 2 members"}));

TEST(ValueSummary, CutsALongStringAndALongNumberAfterFortyCharacters)
{
    // Sixty digits fit no built-in integer, so the summary has to come from the number's text.
    // Unlike a string, the cut number has no quotes around it.
    const std::string digits(60, '7');
    const ParseOutcome outcome = parseJsonObject(R"({"s":")" + kLong + R"(","n":)" + digits + "}");
    ASSERT_FALSE(outcome.error);
    const JsonValue top(outcome.document.get(), 0);
    EXPECT_EQ(valueSummary(follow(top, {"s"})).text(), kLongSummary);
    EXPECT_EQ(valueSummary(follow(top, {"n"})).text(), "number " + std::string(40, '7') + "\u2026");
}

// Where samples merge, a member says in how many of the objects that could
// hold it it was seen; an item and the top value say nothing more.
TEST(ValueSummary, AMemberOfSeveralSamplesSaysInHowManyObjectsItWasSeen)
{
    SampleSetReader reader;
    // A result that tests false means the sample was read without an error. Samples are fed one by
    // one and merged by finish().
    for (const char* text : {R"({"a": 1, "list": [{"b": "x"}]})", R"({"list": [{"b": "y"}, {"c": 2}]})", R"({"a": 3})"})
        ASSERT_FALSE(reader.read(std::string_view(text)));
    const ParseOutcome merged = reader.finish();
    ASSERT_TRUE(merged.document);
    const JsonValue top(merged.document.get(), 0);
    EXPECT_EQ(valueSummary(top).text(), "object with 2 members");
    // The key a is in the first and third samples, and the value shown is the first one seen.
    EXPECT_EQ(valueSummary(follow(top, {"a"})).text(), "number 1, in 2 of 3 objects");
    // One item from the first sample and two from the second make 3 objects in 2 arrays; the third
    // sample has no list.
    EXPECT_EQ(valueSummary(follow(top, {"list"})).text(), "array of 3 objects in 2 arrays, in 2 of 3 objects");
    // The member c stands in a later item of its array and adds no member here, although that item
    // is counted among the three objects.
    EXPECT_EQ(valueSummary(follow(top, {"list", "[]"})).text(), "object with 1 member");
    // The total is the number of items, 3, not the number of samples, which happens to be 3 as
    // well.
    EXPECT_EQ(valueSummary(follow(top, {"list", "[]", "b"})).text(), "string \"x\", in 2 of 3 objects");
}

}  // namespace

}  // namespace jsonvelmora
