#include "model/jsonobject.h"
#include "model/jsonparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

JsonObject Parse(const std::string& text)
{
    ParseOutcome outcome = ParseJsonObject(text);
    EXPECT_FALSE(outcome.error) << outcome.error->message();
    return outcome.document ? JsonObject(outcome.document, 0) : JsonObject();
}

std::vector<std::string> Keys(const JsonObject& object)
{
    std::vector<std::string> keys;
    for (JsonObject::Cursor c = object.First(); !c.EoF(); c.Next())
        keys.emplace_back(c.CurrentKey());
    return keys;
}

TEST(JsonParser, KeepsMembersInTextOrderWithEveryDuplicate)
{
    const JsonObject top = Parse(R"({"b":1,"a":2,"b":{"x":true},"":null})");
    EXPECT_EQ(Keys(top), (std::vector<std::string>{"b", "a", "b", ""}));
    EXPECT_EQ(top.value().count(), 4u);
    // Lookup by key finds the first member with it.
    EXPECT_EQ(ValueKindOf(top.member("b")), vkNumber);
    EXPECT_FALSE(top.GetObject("b")) << "the first \"b\" is a number";
    EXPECT_FALSE(top.member("missing").isSet());
}

TEST(JsonParser, GivesEachValueItsKindAndText)
{
    const JsonObject top =
        Parse(" \r\n\t{\"s\":\"12\",\"n\":-1.50E+3,\"t\":true,\"f\":false,\"z\":null,\"o\":{},\"a\":[]} \n\t\r");
    std::vector<TJSONValueKind> kinds;
    for (JsonObject::Cursor c = top.First(); !c.EoF(); c.Next())
        kinds.push_back(ValueKindOf(c.CurrentValue()));
    EXPECT_EQ(kinds, (std::vector<TJSONValueKind>{vkString, vkNumber, vkBoolean, vkBoolean, vkNull, vkObject, vkArray}));
    EXPECT_EQ(top.member("s").text(), "12");
    EXPECT_EQ(top.member("n").text(), "-1.50E+3") << "a number keeps its literal";
    EXPECT_TRUE(top.member("t").boolean());
    EXPECT_FALSE(top.member("f").boolean());
}

TEST(JsonParser, ResolvesEscapesAndKeepsNul)
{
    const JsonObject top = Parse(R"({"k\"\\\/\b\f\n\r\t":"a\u0000b\u00e9\ud83d\ude00"})");
    const JsonValue value = top.First().CurrentValue();
    EXPECT_EQ(value.key(), "k\"\\/\b\f\n\r\t");
    EXPECT_EQ(value.text(), "a\0b\xC3\xA9\xF0\x9F\x98\x80"s);
}

TEST(JsonParser, ArraysKeepTheirElementsInOrder)
{
    const JsonObject top = Parse(R"({"a":[{"x":1},2,[3]],"e":[]})");
    const JsonValue a = top.member("a");
    ASSERT_EQ(a.count(), 3u);
    const JsonValue first = a.firstChild();
    EXPECT_EQ(first.kind(), vkObject);
    EXPECT_EQ(Keys(top.wrap(first)), std::vector<std::string>{"x"});
    EXPECT_EQ(first.nextSibling().kind(), vkNumber);
    EXPECT_EQ(first.nextSibling().nextSibling().kind(), vkArray);
    EXPECT_FALSE(first.nextSibling().nextSibling().nextSibling().isSet());
    EXPECT_EQ(top.member("e").count(), 0u);
    EXPECT_FALSE(top.member("e").firstChild().isSet());
}

TEST(JsonParser, ReferencesKeepTheDocumentAlive)
{
    JsonObject inner;
    {
        const JsonObject top = Parse(R"({"o":{"deep":"value"}})");
        inner = top.GetObject("o");
    }
    EXPECT_EQ(inner.member("deep").text(), "value");
}

struct Rejection {
    std::string text;
    std::size_t line;
    std::size_t column;
    std::string reason;
};

void PrintTo(const Rejection& r, std::ostream* os)
{
    *os << ::testing::PrintToString(r.text.substr(0, 24));
}

class JsonParserRejects : public ::testing::TestWithParam<Rejection> {};

TEST_P(JsonParserRejects, WithReasonLineAndColumn)
{
    const Rejection& r = GetParam();
    const ParseOutcome outcome = ParseJsonObject(r.text);
    EXPECT_FALSE(outcome.document);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason, r.reason);
    EXPECT_EQ(outcome.error->line, r.line);
    EXPECT_EQ(outcome.error->column, r.column);
}

const std::string kObjectMember = "expected ',' or '}' after an object member";
const std::string kOutOfRange = "number out of range: its magnitude exceeds the largest double (about 1.8e308)";

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParserRejects,
    ::testing::Values(
        Rejection{"", 1, 1, "the text is empty; a JSON object is expected"},
        Rejection{" \n\t ", 2, 3, "the text holds only white space; a JSON object is expected"},
        Rejection{"[{}]", 1, 1, "expected a JSON object, found an array"},
        Rejection{"\n  42", 2, 3, "expected a JSON object, found a number"},
        Rejection{R"("text")", 1, 1, "expected a JSON object, found a string"},
        Rejection{"true", 1, 1, "expected a JSON object, found a boolean"},
        Rejection{"null", 1, 1, "expected a JSON object, found null"},
        Rejection{"{} x", 1, 4, "unexpected text after the JSON object"},
        Rejection{"{}{}", 1, 3, "unexpected text after the JSON object"},
        Rejection{R"({"a":1,})", 1, 8, "expected a member name in double quotes"},
        Rejection{"{\n  \"a\": 1\n  \"b\": 2\n}", 3, 3, kObjectMember},
        Rejection{"{\r\n\"a\":1\r\n\"b\":2}", 3, 1, kObjectMember},
        Rejection{"{\r\"a\":1\r\"b\":2}", 3, 1, kObjectMember},
        Rejection{"{\"名字\":1 2}", 1, 9, kObjectMember},
        Rejection{R"({"a" 1})", 1, 6, "expected ':' after a member name"},
        Rejection{R"({"a":[1 2]})", 1, 9, "expected ',' or ']' after an array element"},
        Rejection{R"({"a":tru})", 1, 9, "expected a JSON value"},
        Rejection{R"({"a":01})", 1, 7, kObjectMember},
        Rejection{R"({"a":1.})", 1, 8, "expected a digit after the decimal point"},
        Rejection{R"({"a":1e})", 1, 8, "expected a digit in the exponent"},
        Rejection{R"({"a":1e400})", 1, 6,
                  "number out of range: its magnitude exceeds the largest double (about 1.8e308)"},
        Rejection{R"({"a":-1e400})", 1, 6,
                  "number out of range: its magnitude exceeds the largest double (about 1.8e308)"},
        Rejection{R"({"a":2e308})", 1, 6, kOutOfRange},
        Rejection{R"({"a":1, "b":0.5e309})", 1, 13, kOutOfRange},
        Rejection{R"({"a":-1.5e308 , "b":[-17976931348623159.0e292]})", 1, 22, kOutOfRange},
        Rejection{R"({"a":[0.00000000000000000001e329]})", 1, 7, kOutOfRange},
        Rejection{R"({"a":1e99999999999999999999999})", 1, 6, kOutOfRange},
        Rejection{R"({"a":-123456789.5e301})", 1, 6, kOutOfRange},
        Rejection{R"({"a":"x\qy"})", 1, 8, "invalid escape sequence in a string"},
        Rejection{R"({"a":"\u12G4"})", 1, 7, "a \\u escape needs four hexadecimal digits"},
        Rejection{R"({"a":"\ud800x"})", 1, 7,
                  "a high surrogate escape (\\uD800 to \\uDBFF) must be followed by a low surrogate escape"},
        Rejection{R"({"a":"\udc00"})", 1, 7,
                  "a low surrogate escape (\\uDC00 to \\uDFFF) must follow a high surrogate escape"},
        Rejection{R"({"\\u\udfff":1})", 1, 6,
                  "a low surrogate escape (\\uDC00 to \\uDFFF) must follow a high surrogate escape"},
        Rejection{R"({"a":"\ud83d\ude00 \udc00"})", 1, 20,
                  "a low surrogate escape (\\uDC00 to \\uDFFF) must follow a high surrogate escape"},
        Rejection{"{\"a\":\"x\ny\"}", 1, 8, "control character U+000A must be written as an escape inside a string"},
        Rejection{"{\"a\":\"\x1f\"}", 1, 7, "control character U+001F must be written as an escape inside a string"},
        Rejection{"{\"a\":1}\0garbage"s, 1, 8, "a NUL character is not allowed in JSON text"},
        Rejection{"{\"a\":\"x\0y\"}"s, 1, 8, "a NUL character is not allowed in JSON text"},
        Rejection{"{\0}"s, 1, 2, "a NUL character is not allowed in JSON text"},
        Rejection{R"({"a":"abc)", 1, 10, "the text ends inside a string"},
        Rejection{R"({"a":)", 1, 6, "the text ends early: expected a JSON value"},
        Rejection{"{\"a\":[1", 1, 8, "the text ends early: expected ',' or ']' after an array element"},
        Rejection{"{\"a\":\"\xff\"}", 1, 7, "invalid UTF-8 byte sequence"},
        Rejection{"{\"a\":\"\xed\xa0\x80\"}", 1, 7, "invalid UTF-8 byte sequence"},
        Rejection{"{\"a\":\"\xc0\xaf\"}", 1, 7, "invalid UTF-8 byte sequence"}));

TEST(JsonParser, AcceptsNumbersUpToTheLargestDoubleAndBelowTheSmallest)
{
    for (const char* literal : {"1.7976931348623157e308", "-1.7976931348623157e308", "179.76931348623157e306",
                                      "1e-400", "-0.0000001e-400", "1e-99999999999999999999999",
                                      "4.9e-324"}) {
        const auto outcome = ParseJsonObject(std::string("{\"n\":") + literal + "}");
        EXPECT_TRUE(outcome.document) << literal << ": " << outcome.error->message();
    }
}

std::string Nested(std::size_t depth, const std::string& open, const std::string& close)
{
    std::string text = "{";
    for (std::size_t i = 0; i < depth; ++i)
        text += open;
    for (std::size_t i = 0; i < depth; ++i)
        text += close;
    return text + "}";
}

TEST(JsonParser, ParsesAndFreesDocumentsNestedDeeply)
{
    for (const auto& [open, close] : {std::pair<std::string, std::string>{R"("a":{)", "}"},
                                      std::pair<std::string, std::string>{R"("a":[{)", "}]"}}) {
        const std::string text = Nested(100000, open, close);
        ParseOutcome outcome = ParseJsonObject(text);
        ASSERT_TRUE(outcome.document);
        EXPECT_EQ(outcome.document->nodes.size(), 1 + 100000 * (open.size() == 5 ? 1u : 2u));
    }
    const std::string broken = Nested(100000, R"("a":{)", "}").substr(0, 300000);
    EXPECT_TRUE(ParseJsonObject(broken).error);
}

}  // namespace
