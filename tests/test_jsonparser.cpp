/*
 * Checks a JSON parser from both sides: accepted texts must give the expected tree of nodes, and
 * refused ones the expected reason, line and column. Many accepted texts go through parse, which
 * wraps node 0 of the outcome as a JsonObject for lookups by key or cursor; refused ones are
 * mostly Rejection rows run through two parameterised tests. Parsing from memory is the yardstick
 * for parsing through PiecesSource, which feeds the same bytes in pieces: documents are compared
 * by dump, errors field by field. An outcome is expected to hold a document or an error, so error
 * is read only once the document is known to be absent or the error to be set.
 */
#include "json/jsonobject.h"
#include "json/jsonparser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace jsonvelmora {

using namespace std::string_literals;

namespace {

// Uses EXPECT because a fatal gtest assertion can only stand in a function returning void. After a
// refused text the failure is recorded and the caller carries on with a default JsonObject.
JsonObject parse(const std::string& text)
{
    ParseOutcome outcome = parseJsonObject(text);
    // The streamed message is evaluated only when the check fails, which here means that error is
    // set, so an accepted text never dereferences it. The ASSERT_TRUE(document) checks further
    // down use the same rule and rely on error being set whenever document is not.
    EXPECT_FALSE(outcome.error) << outcome.error->message();
    // Node 0 is the top value of the document.
    return outcome.document ? JsonObject(outcome.document, 0) : JsonObject();
}

// Hands a text over a few bytes at a time, so that every chunk ends somewhere
// inside a token: in a string, an escape, a UTF-8 sequence, a number, a CR LF.
class PiecesSource : public TextSource {
public:
    // Only a view is held, so the text has to outlive the source.
    PiecesSource(std::string_view text, std::size_t piece) : m_text(text), m_piece(piece) {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        // The smallest of the caller's buffer, the piece size and what is left. A text of 5 bytes
        // with pieces of 2 and a large buffer gives 2, 2, 1 and then 0. Since m_at never passes
        // the end, the subtraction cannot wrap around.
        const std::size_t count = std::min({size, m_piece, m_text.size() - m_at});
        std::memcpy(buffer, m_text.data() + m_at, count);
        m_at += count;
        return count;
    }

private:
    std::string_view m_text;
    std::size_t m_piece;
    std::size_t m_at = 0;
};

// Pieces of 1, 2 and 3 bytes can split even a four-byte UTF-8 sequence. The last size is longer
// than the texts read with it, except the one called big, so for those the buffer size is the only
// limit.
constexpr std::size_t kPieceSizes[] = {1, 2, 3, 7, 1 << 20};

// The source is gone when this returns, so whatever the outcome holds must not depend on it.
ParseOutcome parseInPieces(std::string_view text, std::size_t piece)
{
    PiecesSource source(text, piece);
    return parseJsonObject(source);
}

// Every field of every node, and the pool.
std::string dump(const JsonDocument& document)
{
    std::string dump;
    for (const JsonNode& n : document.nodes) {
        // The kind and the truth flag are cast because the braced list needs one element type. The
        // space after each number keeps neighbours apart: without it the fields 1, 12 and 11, 2
        // would dump alike.
        for (const std::uint32_t field : {n.keyOffset, n.keyLength, n.textOffset, n.textLength, n.firstChild,
                                          n.nextSibling, n.count, std::uint32_t(n.kind), std::uint32_t(n.truth)})
            dump += std::to_string(field) + ' ';
        dump += '\n';
    }
    return dump.append(document.pool.data(), document.pool.size());
}

// Walks the members with a cursor, so the result shows their order and any repeated keys, which a
// lookup by key would hide.
std::vector<std::string> keys(const JsonObject& object)
{
    std::vector<std::string> keys;
    for (JsonObject::Cursor c = object.first(); !c.eoF(); c.next())
        keys.emplace_back(c.currentKey());
    return keys;
}

TEST(JsonParser, KeepsMembersInTextOrderWithEveryDuplicate)
{
    // Four members with three distinct keys: "b" comes twice with values of different kinds, and
    // the last key is empty, which is still a valid name.
    const JsonObject top = parse(R"({"b":1,"a":2,"b":{"x":true},"":null})");
    EXPECT_EQ(keys(top), (std::vector<std::string>{"b", "a", "b", ""}));
    EXPECT_EQ(top.value().count(), 4u);
    // Lookup by key finds the first member with it.
    EXPECT_EQ(valueKindOf(top.member("b")), JsonValueKind::Number);
    // A later "b" does hold an object, so this also shows that getObject does not search on past a
    // first match of the wrong kind.
    EXPECT_FALSE(top.getObject("b")) << "the first \"b\" is a number";
    EXPECT_FALSE(top.member("missing").isSet());
}

TEST(JsonParser, GivesEachValueItsKindAndText)
{
    // White space of all four JSON kinds surrounds the top value. The string "12" has digits for
    // its text, so only its kind tells it from a number.
    const JsonObject top =
        parse(" \r\n\t{\"s\":\"12\",\"n\":-1.50E+3,\"t\":true,\"f\":false,\"z\":null,\"o\":{},\"a\":[]} \n\t\r");
    std::vector<JsonValueKind> kinds;
    for (JsonObject::Cursor c = top.first(); !c.eoF(); c.next())
        kinds.push_back(valueKindOf(c.currentValue()));
    // true and false share the Boolean kind and are told apart by boolean() below.
    EXPECT_EQ(kinds, (std::vector<JsonValueKind>{JsonValueKind::String, JsonValueKind::Number, JsonValueKind::Boolean,
                                                 JsonValueKind::Boolean, JsonValueKind::Null, JsonValueKind::Object,
                                                 JsonValueKind::Array}));
    EXPECT_EQ(top.member("s").text(), "12");
    EXPECT_EQ(top.member("n").text(), "-1.50E+3") << "a number keeps its literal";
    EXPECT_TRUE(top.member("t").boolean());
    EXPECT_FALSE(top.member("f").boolean());
}

TEST(JsonParser, ResolvesEscapesAndKeepsNul)
{
    // The raw string hands the backslashes to the parser, so it is the parser and not the C++
    // compiler that resolves them. The key takes each two-character escape except the one for the
    // slash's neighbour kinds in Unicode form, which the value covers.
    const JsonObject top = parse(R"({"k\"\\\/\b\f\n\r\t":"a\u0000b\u00e9\ud83d\ude00"})");
    const JsonValue value = top.first().currentValue();
    EXPECT_EQ(value.key(), "k\"\\/\b\f\n\r\t");
    // The surrogates D83D and DE00 join as 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which is F0
    // 9F 98 80 in UTF-8. The s suffix keeps the bytes after the NUL; a plain literal would be
    // compared as just "a".
    EXPECT_EQ(value.text(), "a\0b\xC3\xA9\xF0\x9F\x98\x80"s);
}

TEST(JsonParser, ArraysKeepTheirFirstElementInFullAndCountTheRest)
{
    // Eight nodes are expected from this text: the top object, the array a, its first element, x,
    // the array n, the inner array [5,6], the 5, and the array e. The elements 6, 7, 2, [3] and
    // the last object only raise the count of their array.
    const JsonObject top = parse(R"({"a":[{"x":1,"n":[[5,6],7]},2,[3],{"later":"member text"}],"e":[]})");
    const JsonValue a = top.member("a");
    ASSERT_EQ(a.count(), 4u) << "every element counts";
    const JsonValue first = a.firstChild();
    EXPECT_EQ(first.kind(), JsonValueKind::Object);
    // The first element is an object, and all its members are kept; only arrays are cut down to
    // one element.
    EXPECT_EQ(keys(top.wrap(first)), (std::vector<std::string>{"x", "n"}));
    EXPECT_FALSE(first.nextSibling().isSet()) << "later elements are not kept";
    const JsonValue n = top.wrap(first).member("n");
    EXPECT_EQ(n.count(), 2u);
    EXPECT_EQ(n.firstChild().count(), 2u);
    // The rule holds at each depth: n keeps [5,6], which in turn keeps 5 and not 6.
    EXPECT_EQ(n.firstChild().firstChild().text(), "5");
    EXPECT_FALSE(n.firstChild().firstChild().nextSibling().isSet());
    EXPECT_EQ(top.member("e").count(), 0u);
    EXPECT_FALSE(top.member("e").firstChild().isSet());
    // Nor their text: a, x, n, 1, 5, e.
    EXPECT_EQ(top.document()->nodes.size(), 8u);
    // The pool follows the order of reading, with a number's literal placed after its key: a, x,
    // 1, n, 5, e.
    EXPECT_EQ(top.document()->pool, "ax1n5e");
}

// A top array is kept as an array at node 0, with its first item as any array's.
TEST(JsonParser, AcceptsAnArrayAtTheTop)
{
    // Covers an object, nothing, a number and an array as the first item of the top array.
    for (const std::string& text : {std::string(R"( [{"a":1,"b":[2]},{"c":3}] )"), std::string("[]"),
                                    std::string("[1,{}]"), std::string(R"([[{"a":1}]])")}) {
        const ParseOutcome outcome = parseJsonObject(text);
        ASSERT_TRUE(outcome.document) << text << ": " << outcome.error->message();
        // Built on a plain pointer, so outcome has to stay in scope while top is used.
        const JsonValue top(outcome.document.get(), 0);
        EXPECT_EQ(top.kind(), JsonValueKind::Array) << text;
        // An empty array has no first child, so nextSibling is asked for only after firstChild is
        // known to be set.
        EXPECT_FALSE(top.firstChild().isSet() && top.firstChild().nextSibling().isSet())
            << text << ": later items are not kept";
    }
    const JsonObject top = parse(R"([{"a":1,"b":[2]},{"c":3}])");
    EXPECT_EQ(top.value().count(), 2u);
    EXPECT_EQ(keys(top.wrap(top.value().firstChild())), (std::vector<std::string>{"a", "b"}));
}

// By the time inner is read, both top and the outcome inside parse are destroyed, so inner's own
// reference must be what keeps the nodes and the pool in memory.
TEST(JsonParser, ReferencesKeepTheDocumentAlive)
{
    JsonObject inner;
    {
        const JsonObject top = parse(R"({"o":{"deep":"value"}})");
        inner = top.getObject("o");
    }
    EXPECT_EQ(inner.member("deep").text(), "value");
}

// One refused text with the exact error it must give. Both tests of the fixture below run for each
// row.
struct Rejection {
    // A std::string and not a char pointer, because some rows hold a NUL that must count as part
    // of the text.
    std::string text;
    std::size_t line;
    // Lines and columns start at 1, and a column counts characters, not bytes. In {"名字":1 2} the
    // stray 2 is the ninth character although it is the thirteenth byte, so column 9 is expected.
    std::size_t column;
    std::string reason;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Rejection.
// Cutting at 24 bytes keeps the rows with a thousand characters readable in the test output.
void PrintTo(const Rejection& r, std::ostream* os)
{
    *os << ::testing::PrintToString(r.text.substr(0, 24));
}

// Holds no state; it only ties the rows to the tests. Each instantiation below needs a prefix of
// its own.
class JsonParserRejects : public ::testing::TestWithParam<Rejection> {};

TEST_P(JsonParserRejects, WithReasonLineAndColumn)
{
    const Rejection& r = GetParam();
    const ParseOutcome outcome = parseJsonObject(r.text);
    EXPECT_FALSE(outcome.document);
    // Fatal, since the lines after it dereference error.
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->reason.text(), r.reason);
    EXPECT_EQ(outcome.error->line, r.line);
    EXPECT_EQ(outcome.error->column, r.column);
}

// Compares against a parse from memory rather than against the row, which adds the byte offset, a
// field the rows do not list. All positions must count from the start of the text and not of the
// current piece.
TEST_P(JsonParserRejects, AlikeWhenReadInChunks)
{
    const Rejection& r = GetParam();
    const ParseOutcome whole = parseJsonObject(r.text);
    ASSERT_TRUE(whole.error);
    for (const std::size_t piece : kPieceSizes) {
        const ParseOutcome outcome = parseInPieces(r.text, piece);
        EXPECT_FALSE(outcome.document);
        ASSERT_TRUE(outcome.error) << piece;
        EXPECT_EQ(outcome.error->reason.text(), whole.error->reason.text()) << piece;
        EXPECT_EQ(outcome.error->offset, whole.error->offset) << piece;
        EXPECT_EQ(outcome.error->line, whole.error->line) << piece;
        EXPECT_EQ(outcome.error->column, whole.error->column) << piece;
    }
}

// Also appears after "the text ends early: " in rows where the text stops at that place instead of
// going on with a wrong byte.
const std::string kObjectMember = "expected ',' or '}' after an object member";
const std::string kOutOfRange = "number out of range: its magnitude exceeds the largest double (about 1.8e308)";

// A syntax error is placed at the first byte that does not fit: {"a":tru} fails at column 9, on
// the brace where an e was due. A bad escape or an out-of-range number is placed at its start
// instead, so {"a":1e400} gives column 6. LF, CR and CR LF each end one line, and a tab is one
// column. In {"a":01} the 0 is already a whole number, so the complaint at column 7 is about the 1
// following a finished member.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParserRejects,
    ::testing::Values(
        Rejection{"", 1, 1, "the text is empty; a JSON object or array is expected"},
        Rejection{" \n\t ", 2, 3, "the text holds only white space; a JSON object or array is expected"},
        Rejection{"\n  42", 2, 3, "the text is a number: there are no members to model"},
        Rejection{R"("text")", 1, 1, "the text is a string: there are no members to model"},
        Rejection{"true", 1, 1, "the text is a boolean: there are no members to model"},
        Rejection{"null", 1, 1, "the text is null: there are no members to model"},
        Rejection{"{} x", 1, 4, "unexpected text after the top value"},
        Rejection{"{}{}", 1, 3, "unexpected text after the top value"},
        Rejection{"[{}] []", 1, 6, "unexpected text after the top value"},
        Rejection{R"([{"a":1},{"a":}])", 1, 15, "expected a JSON value"},
        Rejection{R"({"a":1,})", 1, 8, "expected a member name in double quotes"},
        Rejection{"{\n  \"a\": 1\n  \"b\": 2\n}", 3, 3, kObjectMember},
        Rejection{"{\r\n\"a\":1\r\n\"b\":2}", 3, 1, kObjectMember},
        Rejection{"{\r\"a\":1\r\"b\":2}", 3, 1, kObjectMember}, Rejection{"{\"名字\":1 2}", 1, 9, kObjectMember},
        Rejection{R"({"a" 1})", 1, 6, "expected ':' after a member name"},
        Rejection{R"({"a":[1 2]})", 1, 9, "expected ',' or ']' after an array element"},
        Rejection{R"({"a":tru})", 1, 9, "expected a JSON value"}, Rejection{R"({"a":01})", 1, 7, kObjectMember},
        Rejection{R"({"a":1.})", 1, 8, "expected a digit after the decimal point"},
        Rejection{R"({"a":1e})", 1, 8, "expected a digit in the exponent"},
        Rejection{R"({"a":1e400})", 1, 6,
                  "number out of range: its magnitude exceeds the largest double (about 1.8e308)"},
        Rejection{R"({"a":-1e400})", 1, 6,
                  "number out of range: its magnitude exceeds the largest double (about 1.8e308)"},
        Rejection{R"({"a":2e308})", 1, 6, kOutOfRange}, Rejection{R"({"a":1, "b":0.5e309})", 1, 13, kOutOfRange},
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

// Later array elements are not kept, but checked as strictly as the rest.
INSTANTIATE_TEST_SUITE_P(
    LaterElements, JsonParserRejects,
    ::testing::Values(Rejection{R"({"a":[1,2,{"b":[true,nul]}]})", 1, 25, "expected a JSON value"},
                      Rejection{"{\"\xC3\xA9\":[1,\r\n  {\"\xC3\xBC\":2},\r\n  \"\xC3\x9F\" 3]}", 3, 7,
                                "expected ',' or ']' after an array element"},
                      Rejection{R"({"a":[1,"\udc00"]})", 1, 10,
                                "a low surrogate escape (\\uDC00 to \\uDFFF) must follow a high surrogate escape"},
                      Rejection{R"({"a":[1,{"b":2e400}]})", 1, 14, kOutOfRange},
                      Rejection{"{\"a\":[\"\xC3\xA9\",\"\xC3\xBC\xFF\"]}", 1, 13, "invalid UTF-8 byte sequence"},
                      Rejection{"{\"a\":[1,\"x\0\"]}"s, 1, 11, "a NUL character is not allowed in JSON text"},
                      Rejection{R"({"a":[1,{"b":)", 1, 14, "the text ends early: expected a JSON value"},
                      Rejection{"{\"a\":[1,2]\r", 2, 1,
                                "the text ends early: expected ',' or '}' after an object member"},
                      Rejection{R"({"a":["x",")" + std::string(1000, 'y') + R"(\udc00"]})", 1, 1012,
                                "a low surrogate escape (\\uDC00 to \\uDFFF) must follow a high surrogate escape"},
                      Rejection{R"({"a":[0,)" + std::string(400, '1') + "]}", 1, 9, kOutOfRange}));

// A byte out of place after each kind of token, and the text ending there.
const std::string kValue = "expected a JSON value";
// The counterpart of kObjectMember for arrays, needed here both alone and with the early-end
// prefix.
const std::string kArrayElement = "expected ',' or ']' after an array element";
// Literals are matched byte by byte, so [nulL] fails at column 5, on the capital letter. When the
// text ends early the position is one past its last character: [[[]] has five characters and is
// refused at column 6.
INSTANTIATE_TEST_SUITE_P(
    EveryPlaceBetweenTokens, JsonParserRejects,
    ::testing::Values(Rejection{"]", 1, 1, "the text is empty; a JSON object or array is expected"},
                      Rejection{"  ,", 1, 3, "the text holds only white space; a JSON object or array is expected"},
                      Rejection{R"({"a":1])", 1, 7, kObjectMember}, Rejection{"[1}", 1, 3, kArrayElement},
                      Rejection{"[1,]", 1, 4, kValue},
                      Rejection{"{,}", 1, 2, "expected a member name in double quotes"},
                      Rejection{R"({"a"})", 1, 5, "expected ':' after a member name"}, Rejection{"[:]", 1, 2, kValue},
                      Rejection{R"({"a"::1})", 1, 6, kValue}, Rejection{"[nulL]", 1, 5, kValue},
                      Rejection{R"({"a":[]])", 1, 8, kObjectMember},
                      Rejection{"[[[]]", 1, 6, "the text ends early: " + kArrayElement},
                      Rejection{R"({"a":{"b":[1,2,]}})", 1, 16, kValue}, Rejection{"[1 , 2 , fals]", 1, 14, kValue},
                      Rejection{R"({"a":1}})", 1, 8, "unexpected text after the top value"},
                      Rejection{"[{}, x]", 1, 6, kValue}, Rejection{R"({"a":-})", 1, 7, kValue},
                      Rejection{R"(["a" "b"])", 1, 6, kArrayElement},
                      Rejection{R"({"a":1,"b")", 1, 11, "the text ends early: expected ':' after a member name"},
                      Rejection{"[", 1, 2, "the text ends early: expected a JSON value"},
                      Rejection{R"({"a":[1,2],"b":{"c":{}}} ,)", 1, 26, "unexpected text after the top value"}));

// Faults after runs of plain bytes long enough to be scanned in blocks.
INSTANTIATE_TEST_SUITE_P(
    AfterLongRuns, JsonParserRejects,
    ::testing::Values(
        Rejection{R"({"a":")" + std::string(40, 'x') + "\x80\"}", 1, 47, "invalid UTF-8 byte sequence"},
        Rejection{R"({"a":")" + std::string(33, 'x') + R"(\x"})", 1, 40, "invalid escape sequence in a string"},
        Rejection{"{\"" + std::string(17, 'k') + "\x1F\":1}", 1, 20,
                  "control character U+001F must be written as an escape inside a string"},
        Rejection{R"({"a":")" + std::string(10, 'y') + "\xC3\xA9\xC3\xA9" + std::string(20, 'y') + "\xE0\x80\x80\"}", 1,
                  39, "invalid UTF-8 byte sequence"},
        Rejection{"{\"\xE2\x9C\x93\xE2\x9C\x93\xE2\x9C\x93\xE2\x9C\x93\xE2\x9C\x93\xE2\x9C\x93\xF4\x90\x80\x80\":1}", 1,
                  9, "invalid UTF-8 byte sequence"},
        Rejection{R"({"a":")" + std::string(20, 'x'), 1, 27, "the text ends inside a string"},
        Rejection{R"({"a":12345)", 1, 11, "the text ends early: expected ',' or '}' after an object member"},
        Rejection{R"({"a":-)" + std::string(20, '7') + ".e5}", 1, 28, "expected a digit after the decimal point"}));

// Strings of plain bytes, UTF-8 sequences of every length wherever a block of
// 16 bytes ends, and escapes after long runs: each key and value as written.
TEST(JsonParser, KeepsStringsAsWritten)
{
    // Each pair holds the string as spelled in JSON and the bytes it must become. Fifteen x and a
    // two-byte sequence put the sequence across the 16th byte, and 31 x with a three-byte one
    // across the 32nd. The last pair holds the neighbours of the bytes with a special role: space
    // is the lowest byte allowed unescaped, ! and # surround the quote, [ and ] surround the
    // backslash, and 0x7F needs no escape.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {std::string(15, 'x') + "\xC3\xA9", std::string(15, 'x') + "\xC3\xA9"},
        {std::string(14, 'x') + "\xF0\x9F\x98\x80" + std::string(20, 'y'),
         std::string(14, 'x') + "\xF0\x9F\x98\x80" + std::string(20, 'y')},
        {std::string(31, 'x') + "\xE2\x9C\x93!", std::string(31, 'x') + "\xE2\x9C\x93!"},
        {"\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80",
         "\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98"
         "\x80"},
        {std::string(40, 'x') + R"(\n\u00e9)" + std::string(17, 'z'),
         std::string(40, 'x') + "\n\xC3\xA9" + std::string(17, 'z')},
        {"\xC3\xA9" + std::string(20, ' ') + R"(\"\\)", "\xC3\xA9" + std::string(20, ' ') + "\"\\"},
        {" !#[]~\x7F", " !#[]~\x7F"},
    };
    for (const auto& [written, value] : cases) {
        // The same spelling serves as key and as value, so both paths are checked. The member n
        // after them shows that parsing resumes at the right byte once the strings end.
        const std::string text = "{\"" + written + "\":\"" + written + "\",\"n\":[1]}";
        const JsonObject top = parse(text);
        const JsonValue first = top.first().currentValue();
        EXPECT_EQ(first.key(), value) << written;
        EXPECT_EQ(first.text(), value) << written;
        for (const std::size_t piece : kPieceSizes) {
            const ParseOutcome chunked = parseInPieces(text, piece);
            ASSERT_TRUE(chunked.document) << piece << ": " << chunked.error->message();
            // Equal dumps mean equal nodes and an equal pool, so pieces may not change even where
            // a text is stored.
            EXPECT_EQ(dump(*chunked.document), dump(*top.document())) << piece;
        }
    }
}

TEST(JsonParser, ReadInChunksGivesTheSameDocument)
{
    // Strings and numbers longer than a chunk, escapes and UTF-8 across chunk ends.
    std::string big = R"({"long":")" + std::string(600000, 'x') + R"(","n":[0.)" + std::string(300000, '9') + ",";
    // These 20000 objects follow the long number in the array n, so they are checked and counted
    // but not kept. They bring the text to about two million bytes, more than the largest piece
    // size, so even that size needs several reads.
    for (int i = 0; i < 20000; ++i)
        big += R"({"k\u00e9\ud83d\ude00":"\u00fc\n","m":[true,null,-1.5e3]},)";
    // The loop leaves a comma behind, so a last element is needed: [] supplies it, then ] closes n
    // and } the top object.
    big += "[]]}";
    for (const std::string& text :
         {std::string(R"({"b":1,"a":2,"b":{"x":true},"":null})"),
          std::string(" \r\n\t{\"s\":\"12\",\"n\":-1.50E+3,\"t\":true,\"o\":{},\"a\":[]} \n\t\r"),
          std::string(R"({"k\"\\\/\b\f\n\r\t":"a\u0000b\u00e9\ud83d\ude00","\u540d":"\u5b57"})"),
          std::string(R"({"a":[{"x":1,"n":[[5,6],7]},2,[3],{"later":"member text"}],"e":[]})"),
          std::string(R"( [{"x":1,"n":[[5,6],7]},2,[3],{"later":"member text"}] )"), big}) {
        const ParseOutcome whole = parseJsonObject(text);
        ASSERT_TRUE(whole.document) << whole.error->message();
        for (const std::size_t piece : kPieceSizes) {
            // Only big is longer than 1000 bytes; it is left with the pieces of 7 and 1 << 20,
            // while the other texts run with all sizes.
            if (piece < 7 && text.size() > 1000)
                continue;  // a byte at a time moves the held bytes for every byte
            const ParseOutcome chunked = parseInPieces(text, piece);
            ASSERT_TRUE(chunked.document) << piece << ": " << chunked.error->message();
            EXPECT_EQ(dump(*chunked.document), dump(*whole.document)) << piece;
        }
    }
}

// A number is refused only when its magnitude exceeds the largest double: one
// too small for a double is 0, and so is a zero mantissa whatever its exponent.
// An accepted number keeps its literal; a refused one is placed at its start.
TEST(JsonParser, NumberFormsAcceptedOrOutOfRange)
{
    // The exponent alone cannot decide: 0.1e309 is 1e308 and passes, while 0.1e310 is 1e309 and
    // does not. Likewise 179.76931348623157e306 is the largest double written another way. The
    // exponents of 23 digits do not fit a 64-bit integer, yet they must still give zero or out of
    // range according to mantissa and sign.
    const std::pair<std::string, bool> cases[] = {
        {"0e400", true},
        {"-0e999", true},
        {"0E+400", true},
        {"0.0e309", true},
        {"-0.000E400", true},
        {"0e99999999999999999999999", true},
        {"0.0e-400", true},
        {"0", true},
        {"-0.0", true},
        {"1.7976931348623157e308", true},
        {"-1.7976931348623157e308", true},
        {"179.76931348623157e306", true},
        {"0.1e309", true},
        {"0.0000001e315", true},
        {"1e-400", true},
        {"-0.0000001e-400", true},
        {"1e-99999999999999999999999", true},
        {"4.9e-324", true},
        {"1e400", false},
        {"-1e400", false},
        {"1.8e308", false},
        {"0.1e310", false},
        {"0.0000001e316", false},
        {"10e308", false},
        {"0.001e99999999999999999999999", false},
        {"-1E+309", false},
    };
    for (const auto& [literal, accepted] : cases) {
        const std::string text = "{\"n\":" + literal + "}";
        for (const std::size_t piece : kPieceSizes) {
            const ParseOutcome outcome = parseInPieces(text, piece);
            // Fatal, because the branches below dereference document or error according to
            // accepted.
            ASSERT_EQ(bool(outcome.document), accepted) << literal << ", " << piece;
            if (accepted) {
                EXPECT_EQ(JsonObject(outcome.document, 0).member("n").text(), literal) << piece;
            } else {
                EXPECT_EQ(outcome.error->reason.text(), kOutOfRange) << literal << ", " << piece;
                // The opening {"n": takes five characters, so the number starts at column 6.
                EXPECT_EQ(outcome.error->column, 6u) << literal << ", " << piece;
            }
        }
        // Repeats the decision for a text parsed straight from memory.
        EXPECT_EQ(bool(parseJsonObject(text).document), accepted) << literal;
    }
}

// With depth 2, the opening "a":{ and the closing } this gives {"a":{"a":{}}}. The opening must
// begin with a member name and end inside an object, so that the next one can follow it directly.
std::string nested(std::size_t depth, const std::string& open, const std::string& close)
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
    // One shape nests objects alone, the other alternates arrays and objects. The outcome is
    // destroyed at the end of each round, so freeing is exercised as well as parsing; a call per
    // level in either could exhaust the stack at this depth.
    for (const auto& [open, close] : {std::pair<std::string, std::string>{R"("a":{)", "}"},
                                      std::pair<std::string, std::string>{R"("a":[{)", "}]"}}) {
        const std::string text = nested(100000, open, close);
        ParseOutcome outcome = parseJsonObject(text);
        ASSERT_TRUE(outcome.document);
        // The opening of 5 characters adds one object per level, the one of 6 an array and an
        // object. With the top object that makes 100001 or 200001 nodes.
        EXPECT_EQ(outcome.document->nodes.size(), 1 + 100000 * (open.size() == 5 ? 1u : 2u));
    }
    // The cut falls within the openings: the first brace, 59999 whole openings of 5 characters and
    // 4 characters more make 300000. The text thus ends right after a colon with 60000 objects
    // still open, and all of them must be dropped on the error path.
    const std::string broken = nested(100000, R"("a":{)", "}").substr(0, 300000);
    EXPECT_TRUE(parseJsonObject(broken).error);
    EXPECT_TRUE(parseInPieces(broken, 4096).error);
    EXPECT_TRUE(parseInPieces(nested(100000, R"("a":[{)", "}]"), 4096).document);
}

}  // namespace

}  // namespace jsonvelmora
