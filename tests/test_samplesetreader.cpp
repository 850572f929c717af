// Several texts read as samples of one API, merged into one document.
#include "json/jsonvalue.h"
#include "json/samplesetreader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// The merged document as an outline: one line a value, "key kind" indented by
// depth ("[]" for an array's items), and for a member the objects of its
// place that hold it, of those that could: "2/3".
std::vector<std::string> outline(const ParseOutcome& merged)
{
    // Needs a merged document that is set, as it is dereferenced at once. The lines own their
    // text, so a caller may pass a temporary outcome and keep the result.
    std::vector<std::string> lines;
    const JsonDocument& document = *merged.document;
    // A stack of values still to print, each with its depth; node 0 is the top value. Walking with
    // it instead of recursion keeps depth a plain number to indent by.
    std::vector<std::pair<JsonValue, std::size_t>> pending{{JsonValue(&document, 0), 0}};
    // Indexed by the numeric value of the kind, so the names have to stay in the enum's order.
    constexpr const char* kKinds[] = {"null", "object", "array", "number", "string", "boolean"};
    while (!pending.empty()) {
        // Copied out, not bound by reference, because pop_back destroys the entry.
        const auto [value, depth] = pending.back();
        pending.pop_back();
        std::string line(2 * depth, ' ');
        const PlaceFacts& facts = *document.facts(value.index());
        // A value whose place is its parent's place for items is an array item, not a member. The
        // top value has no parent, and that test comes first so that None is never used as an
        // index.
        const bool member = facts.parent != PlaceFacts::None &&
                            document.places[facts.parent].items != document.nodes[value.index()].place;
        line += (depth == 0 ? "top" : member ? std::string(value.key()) : "[]");
        line += ' ';
        line += kKinds[static_cast<int>(valueKindOf(value))];
        // The second number counts the objects seen at the parent's place, not the samples: "site"
        // below gives 1/2 because only two samples have an "owner" object, although three were
        // read.
        if (member)
            line += ' ' + std::to_string(facts.present) + '/' +
                    std::to_string(document.places[facts.parent].kinds[JsonValueKind::Object]);
        lines.push_back(line);
        std::vector<JsonValue> children;
        for (JsonValue child = value.firstChild(); child.isSet(); child = child.nextSibling())
            children.push_back(child);
        // Pushed last to first, so that the first child is popped next and the lines follow
        // document order.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(*child, depth + 1);
    }
    return lines;
}

// Stops at the first refused text and returns its error with no document; finish is reached only
// when every text was accepted.
ParseOutcome readAll(const std::vector<std::string>& texts, bool allItems = false)
{
    SampleSetReader reader(ParseOptions{.allItems = allItems});
    for (const std::string& text : texts) {
        if (std::optional<ParseError> error = reader.read(text))
            return {nullptr, std::move(error)};
    }
    return reader.finish();
}

// Hands a text over three bytes at a time.
class PiecesSource : public TextSource {
public:
    // Keeps a view of the text, so the string behind it has to outlive the source.
    explicit PiecesSource(std::string_view text) : m_text(text) {}

    std::size_t read(char* buffer, std::size_t size) override
    {
        // The smallest of the three bounds keeps the copy inside both buffer and text. An 11-byte
        // text arrives as 3, 3, 3 and 2 bytes, then 0 once it is used up.
        const std::size_t count = std::min({size, std::size_t{3}, m_text.size() - m_at});
        std::memcpy(buffer, m_text.data() + m_at, count);
        m_at += count;
        return count;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

TEST(SampleSet, MergesTheMembersOfEverySampleInOrderOfFirstAppearance)
{
    // The null "email" of the first sample counts as present, but the string in the third decides
    // the kind, hence "string 2/3". "login" stays ahead of "site" although the second sample lists
    // them the other way round.
    const ParseOutcome merged =
        readAll({R"({"id": 1, "owner": {"login": "a"}, "email": null})",
                 R"({"id": 2, "name": "b", "owner": {"site": "s", "login": "b"}})", R"({"email": "c@d", "id": 3})"});
    ASSERT_TRUE(merged.document) << merged.error->message();
    EXPECT_EQ(merged.document->samples, 3u);
    EXPECT_EQ(outline(merged), (std::vector<std::string>{
                                   "top object",
                                   "  id number 3/3",
                                   "  owner object 2/3",
                                   "    login string 2/2",
                                   "    site string 1/2",
                                   "  email string 2/3",
                                   "  name string 1/3",
                               }));
}

// An array keeps the first item of each sample unless every item counts; the
// facts count every item either way.
TEST(SampleSet, MergesFirstItemsOrEveryItem)
{
    const std::vector<std::string> texts = {R"({"list": [{"p": 1}, {"q": 2}]})", R"({"list": [{"r": 3}, {"p": 4}]})"};
    // The first items are {"p": 1} and {"r": 3}, so "q" is left out. The "p" of the last item
    // still counts, which makes 2 of the 4 objects.
    EXPECT_EQ(outline(readAll(texts)), (std::vector<std::string>{
                                           "top object",
                                           "  list array 2/2",
                                           "    [] object",
                                           "      p number 2/4",
                                           "      r number 1/4",
                                       }));
    // With every item merged, "q" joins between "p" and "r", the order in which the items bring
    // them.
    EXPECT_EQ(outline(readAll(texts, true)), (std::vector<std::string>{
                                                 "top object",
                                                 "  list array 2/2",
                                                 "    [] object",
                                                 "      p number 2/4",
                                                 "      q number 1/4",
                                                 "      r number 1/4",
                                             }));
}

TEST(SampleSet, ArraysAtTheTopMergeTheirItems)
{
    // The 7 is an item but not an object, so "a" and "b" are each held by 1 of 2 objects, not 1 of
    // 3 items.
    const ParseOutcome merged = readAll({R"([{"a": 1}])", R"([{"b": true}, 7])"});
    ASSERT_TRUE(merged.document) << merged.error->message();
    EXPECT_EQ(outline(merged),
              (std::vector<std::string>{"top array", "  [] object", "    a number 1/2", "    b boolean 1/2"}));
}

// A refused sample is placed in its own text, read whole or in pieces.
TEST(SampleSet, RefusesASampleWithItsOwnPlace)
{
    struct Case {
        std::string second;
        std::size_t line;
        std::size_t column;
        std::string reason;
    };
    const Case cases[] = {
        {"\n  [1]", 2, 3, "the top value is an array, but the first sample's is an object"},
        {"{\"a\": [1,]}", 1, 10, "expected a JSON value"},
        {"7", 1, 1, "the text is a number: there are no members to model"},
    };
    for (const Case& c : cases) {
        for (const bool inPieces : {false, true}) {
            // A new reader for each run, with an object read first, since that sample fixes the
            // kind of top value the later ones must have.
            SampleSetReader reader;
            ASSERT_FALSE(reader.read(std::string_view(R"({"a": [1]})")));
            PiecesSource pieces(c.second);
            const std::optional<ParseError> error =
                inPieces ? reader.read(pieces) : reader.read(std::string_view(c.second));
            ASSERT_TRUE(error) << c.second;
            EXPECT_EQ(error->line, c.line) << c.second;
            EXPECT_EQ(error->column, c.column) << c.second;
            EXPECT_EQ(error->reason.text(), c.reason);
            // The refused sample is not counted; only the first one remains.
            EXPECT_EQ(reader.count(), 1u);
        }
    }
}

}  // namespace

}  // namespace jsonvelmora
