/*
 * Checks the facts a parse gathers about places, where a place stands for the same member in every
 * item of an array. One table compares the counts and number shapes of a place reached by path,
 * with all items on and off; a second compares the tree built from merged items. The last two
 * tests cover the value shown as the sample and the limit on the number of places. Places are
 * linked by their indexes in document.places, which placeAt follows and describe prints.
 */
#include "json/jsonparser.h"
#include "structure/sampledocument.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

// The place at a path from the top object: keys and "[]" for items, split by '.'.
const PlaceFacts* placeAt(const JsonDocument& document, std::uint32_t from, const std::string& path)
{
    std::uint32_t place = from;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        const PlaceFacts& facts = document.places[place];
        if (step == "[]") {
            // All items of an array share this one place, so a [] step needs no index.
            place = facts.items;
        } else {
            // Members hang in a linked list through nextMember, searched by key; None ends it.
            place = facts.firstMember;
            while (place != PlaceFacts::None && document.placeKey(document.places[place]) != step)
                place = document.places[place].nextMember;
        }
        // Checked at every step, since None is no index into places and the next turn would use it
        // as one.
        if (place == PlaceFacts::None)
            return nullptr;
    }
    return &document.places[place];
}

// Facts as one line: kinds seen (null object array number string boolean),
// present, and the numbers' shape (widest: the whole number of most significant bits).
std::string describe(const PlaceFacts& facts)
{
    std::string text;
    for (const std::uint32_t count : facts.kinds)
        text += std::to_string(count) + " ";
    text += "present " + std::to_string(facts.present);
    if (facts.fractional)
        text += " fractional";
    if (facts.beyond64)
        text += " beyond64";
    // Both limits are printed once either is set, so a place that saw just positive numbers still
    // reads +3 -0.
    if (facts.largestPositive != 0 || facts.largestNegative != 0)
        text += " +" + std::to_string(facts.largestPositive) + " -" + std::to_string(facts.largestNegative);
    if (facts.mostBits != 0)
        text += std::string(" widest ") + (facts.mostBitsNegative ? "-" : "") + std::to_string(facts.mostBits);
    return text;
}

struct FactCase {
    std::string json;
    // Needs a [] step: the run without all items cuts the path just behind the first one.
    std::string path;
    std::string facts;
};

void PrintTo(const FactCase& c, std::ostream* os)
{
    *os << c.path << " of " << c.json;
}

class PlaceFactCases : public ::testing::TestWithParam<FactCase> {};

TEST_P(PlaceFactCases, GatherEveryItemsValues)
{
    for (const bool allItems : {false, true}) {
        SCOPED_TRACE(allItems ? "all items" : "first items");
        const ParseOutcome outcome = parseJsonObject(GetParam().json, ParseOptions{allItems});
        ASSERT_TRUE(outcome.document);
        const JsonDocument& document = *outcome.document;
        // Without all items, places start at the top object's arrays: the path's
        // first step is the array, whose items are the first place.
        const std::string path = GetParam().path;
        const PlaceFacts* facts = nullptr;
        if (allItems) {
            facts = placeAt(document, 0, path);
        } else {
            // Skips the brackets and the dot behind them: in a.[].n the brackets are at 2, so the
            // rest starts at 5 and is n. For a.[] nothing is left and the item place itself is
            // meant.
            const std::size_t items = path.find("[]");
            const std::string rest = path.size() > items + 3 ? path.substr(items + 3) : "";
            // Tries the places without a parent in turn and keeps the first from which the rest
            // can be reached, so each case holds one array under the top object.
            for (std::uint32_t place = 0; place < document.places.size() && facts == nullptr; ++place) {
                if (document.places[place].parent == PlaceFacts::None)
                    facts = rest.empty() ? &document.places[place] : placeAt(document, place, rest);
            }
        }
        ASSERT_NE(facts, nullptr);
        EXPECT_EQ(describe(*facts), GetParam().facts);
    }
}

// In the first row n has one null and three numbers, yet present is 3: the empty item lacks n, and
// the item that gives n twice counts once. Its widest is 3, binary 11, against one significant bit
// in 1 and 2. In the third row 9007199254740993 is widest with 54 bits, while the larger
// 18014398509481984 is 2^54 and has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceFactCases,
    ::testing::Values(
        FactCase{R"({"a":[{"n":null},{"n":1},{},{"n":2,"n":3}]})", "a.[].n", "1 0 0 3 0 0 present 3 +3 -0 widest 3"},
        // Once a fraction is seen, double is the type: only plain whole numbers
        // are read on, for the digits a double rounds.
        FactCase{R"({"a":[{"r":0},{"r":-5000000000},{"r":0.041667},{"r":7e40}]})", "a.[].r",
                 "0 0 0 4 0 0 present 4 fractional +0 -5000000000 widest -5000000000"},
        FactCase{R"({"a":[{"r":0.5},{"r":-16777217},{"r":9007199254740993},)"
                 R"({"r":4e30},{"r":18014398509481984}]})",
                 "a.[].r",
                 "0 0 0 5 0 0 present 5 fractional +18014398509481984 -16777217 "
                 "widest 9007199254740993"},
        FactCase{R"({"a":[{"x":1e30},{"x":"1"},{"x":true}]})", "a.[].x", "0 0 0 1 1 1 present 3 beyond64"},
        FactCase{R"({"a":[null,[],{"b":[{"c":1}]},{"b":[{"c":2},{"c":3}]}]})", "a.[].b.[].c",
                 "0 0 0 3 0 0 present 3 +3 -0 widest 3"},
        FactCase{R"({"a":[null,[],{"k":1},{"k":2}]})", "a.[]", "1 2 1 0 0 0 present 0"}));

// Trees of documents read with every item counted.
struct MergeCase {
    std::string what;
    std::string json;
    std::vector<std::string> tree;
};

void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.what;
}

class MergedTreeCases : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergedTreeCases, ShowTheUnionOfEveryItem)
{
    SampleDocument model;
    // Must be set before the parse: w of the first row stands in the third item alone and is found
    // because every item is read.
    model.parseOptions.allItems = true;
    StructureTree tree;
    parseAndWalk(model, GetParam().json, tree);
    EXPECT_EQ(dumpTree(tree), GetParam().tree);
}

// An object inside a nested array adds no members: the t in the second row does not show under b.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergedTreeCases,
    ::testing::Values(
        MergeCase{"members in order of first appearance",
                  R"({"a":[{"x":1,"y":2},{"z":3,"x":4},{"w":5}]})",
                  {"Root + @", "  a[] @", "    x", "    y", "    z", "    w"}},
        MergeCase{"an item class after nulls and other kinds",
                  R"({"a":[null,3,{"k":1}],"b":[[],[{"t":1}]]})",
                  {"Root + @", "  a[] @", "    k", "  b[]"}},
        MergeCase{"the first value that is not null decides",
                  R"({"a":[{"v":null,"o":null},{"v":"s","o":{"p":1}},{"v":5,"o":{"q":2}}]})",
                  {"Root + @", "  a[] @", "    v", "    o @", "      p", "      q"}},
        MergeCase{"at every depth, and repeated keys once",
                  R"({"a":[{"b":[{"c":1}],"b":[{"d":2}]},{"b":[{"e":3}]}]})",
                  {"Root + @", "  a[] @", "    b[] @", "      c", "      d", "      e"}},
        MergeCase{"a document without arrays is as it was",
                  R"({"o":{"x":1},"n":null})",
                  {"Root + @", "  o @", "    x", "  n"}},
        MergeCase{"a top array's items merged as a member's",
                  R"([{"a":1},{"b":2,"a":3},{"c":[{"d":4}]}])",
                  {"Root[] + @", "  a", "  b", "  c[] @", "    d"}},
        MergeCase{"a top array's object item after other kinds", R"([null,[1],{"k":1}])", {"Root[] + @", "  k"}},
        MergeCase{"a top array without object items", R"([1,"s",[{"k":1}]])", {"Root[] +"}},
        MergeCase{"an empty top array", "[]", {"Root[] +"}}));

TEST(PlaceFacts, TheSampleValueIsTheFirstThatIsNotNull)
{
    const ParseOutcome outcome = parseJsonObject(R"({"a":[{"v":null},{"v":2.5},{"v":7}]})", ParseOptions{true});
    ASSERT_TRUE(outcome.document);
    // From the top object the steps lead to the array a, to its item and to that item's v. The
    // text is 2.5: the null before it is passed over and the 7 after it does not replace it.
    const JsonValue member = JsonValue(outcome.document.get(), 0).firstChild().firstChild().firstChild();
    EXPECT_EQ(member.key(), "v");
    EXPECT_EQ(valueKindOf(member), JsonValueKind::Number);
    EXPECT_EQ(member.text(), "2.5");
}

TEST(PlaceFacts, ManyDistinctKeysStopBeforeMemoryRunsOut)
{
    // Items whose keys are data: every key a place of its own.
    std::string json = R"({"a":[{)";
    // The bound is inclusive, so there is one key more than the limit on places.
    for (std::size_t i = 0; i <= kPlaceLimit; ++i)
        json += (i == 0 ? "\"" : ",\"") + std::to_string(i) + "\":0";
    json += "}]}";
    const ParseOutcome first = parseJsonObject(json);
    ASSERT_TRUE(first.document);
    // Without all items the parse still succeeds and marks the places as incomplete; with all
    // items, below, the same text is an error.
    EXPECT_FALSE(first.document->placesComplete);
    EXPECT_LE(first.document->places.size(), kPlaceLimit);
    const ParseOutcome all = parseJsonObject(json, ParseOptions{true});
    ASSERT_TRUE(all.error);
    EXPECT_EQ(all.error->message().text(), std::string(kTooManyPlaces));
}

}  // namespace

}  // namespace jsonvelmora
