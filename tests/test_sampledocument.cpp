/*
 * Checks how the parsed document, the parse error and the tags of a SampleDocument change together
 * as one text replaces another. Setting sourceJSONText and calling buildJsonStructure exercises
 * the parse alone, while parseAndWalk also fills a StructureTree whose nodes reach the tags listed
 * in the model's jsonTags. Several tests feed one model text after text, so anything left over
 * from an earlier text would show. The budget of 1,000,000 nodes is judged on the structure a text
 * expands to, not on its length.
 */
#include "structure/sampledocument.h"
#include "structure/structurewalk.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

TEST(SampleDocument, StartsEmptyAndOwnsTheTagsItsWalksCreate)
{
    SampleDocument model;
    EXPECT_FALSE(model.jsonObject);
    StructureTree tree;
    // Three tags result: one for the root, one for "a" and one for "b".
    parseAndWalk(model, R"({"a":{"b":1}})", tree);
    EXPECT_EQ(model.jsonTags.size(), 3u);
}

TEST(SampleDocument, RejectedTextLeavesNoDocumentAndNoTags)
{
    SampleDocument model;
    StructureTree tree;
    // A good text goes first, so that the model holds a document and tags which the first refused
    // text has to take away.
    parseAndWalk(model, R"({"a":1})", tree);
    for (const std::string text : {"", "  ", "7", "\"s\"", "true", "false", "null", "{} {", "[] x", "{\"a\":}"}) {
        model.sourceJSONText = text;
        model.buildJsonStructure();
        EXPECT_FALSE(model.jsonObject) << text;
        EXPECT_TRUE(model.parseError) << text;
        EXPECT_TRUE(model.jsonTags.empty()) << text;
    }
    for (const std::string text : {"{}", "[]", "[1]", R"([{"a":1}])"}) {
        // The refused "7" sets parseError before each good text; without it the check below would
        // pass even if a parse never cleared the reason.
        model.sourceJSONText = "7";
        model.buildJsonStructure();
        model.sourceJSONText = text;
        model.buildJsonStructure();
        EXPECT_TRUE(model.jsonObject) << text;
        EXPECT_FALSE(model.parseError) << text << ": a successful parse clears the last reason";
    }
}

TEST(SampleDocument, NewParseLeavesOnlyTheTagsOfTheNewText)
{
    SampleDocument model;
    StructureTree first;
    parseAndWalk(model, R"({"a":1,"b":2,"c":3})", first);
    // The nodes of this tree reach tags that the next parse drops, so the tree is emptied before
    // the model is used again.
    first.clear();
    StructureTree second;
    parseAndWalk(model, R"({"x":true})", second);
    ASSERT_EQ(model.jsonTags.size(), 2u);
    EXPECT_EQ(model.jsonTags[1]->key, "x");
}

TEST(SampleDocument, TagsKeepTheDocumentAliveWhenTheModelDropsIt)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, R"({"name":"kept"})", tree);
    // Only the model's own handle is replaced; the tag still reads "kept" because its value shares
    // in keeping the document alive.
    model.jsonObject = JsonObject();
    EXPECT_EQ(tree.item(0)->child(0)->tag->value.text(), "kept");
}

TEST(SampleDocument, EditableGridsFillTheWholeSubtreeOnly)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, R"({"o":{"x":{"deep":1}},"other":2})", tree);
    // The grids are built from "o" down: "deep", two levels below it, gets its type, while the
    // root above and "other" beside it keep an empty one.
    model.buildEditableGrids(tree.item(0)->child(0));
    EXPECT_EQ(tree.item(0)->child(0)->child(0)->child(0)->tag->generatedType, "int");
    EXPECT_EQ(tree.item(0)->tag->generatedType, "");
    EXPECT_EQ(tree.item(0)->child(1)->tag->generatedType, "");
}

// {"a":{"a":...,"a":{}},"a":{}}: each level doubles the structure.
std::string repeatedKeysNested(int levels)
{
    // A repeated key shows the first occurrence's members again, so n levels make 2 * nodes(n - 1)
    // + 1 nodes, starting from 1: that is 2^(n + 1) - 1, or 2,097,151 for 20 levels.
    std::string json = "{}";
    for (int i = 0; i < levels; ++i)
        json = R"({"a":)" + json + R"(,"a":{}})";
    return json;
}

// {"a":{"a":{...}}}: a root and one member a level.
std::string nested(int levels)
{
    // The text grows at its end only, with the closing braces added in one run; wrapping each
    // level around the last, as above, would copy the whole text a million times.
    std::string json;
    for (int i = 0; i < levels; ++i)
        json += R"({"a":)";
    json += "{}";
    return json + std::string(levels, '}');
}

// {"k0":0,"k1":0,...}: as many nodes as members, and one more.
std::string distinctKeys(int count)
{
    std::string json = "{";
    for (int i = 0; i < count; ++i)
        json += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":0";
    return json + "}";
}

// The refusal names repeated keys only where they make the structure larger
// than the budget: not for a text that is that large by itself.
TEST(SampleDocument, RefusesAStructureBeyondTheBudget)
{
    const std::string repeat = "; repeated keys repeat the members of their first occurrence";
    const std::string over = " nodes, more than the 1,000,000 this tool builds";
    struct Case {
        // Labels a failure, since the text itself can run to millions of characters.
        const char* what;
        std::string text;
        std::string reason;
    };
    // An array at the top shares one node with its items, so the brackets around a text leave its
    // count unchanged. At 400 levels the exact count would not fit in 64 bits, and the reason
    // gives a bound instead.
    for (const Case& c : std::vector<Case>{
             {"20 levels of repeated keys", repeatedKeysNested(20),
              "the structure would have 2,097,151" + over + repeat},
             {"19 levels of repeated keys", repeatedKeysNested(19),
              "the structure would have 1,048,575" + over + repeat},
             {"400 levels of repeated keys", repeatedKeysNested(400),
              "the structure would have more than 1,000,000,000,000,000,000" + over + repeat},
             {"repeated keys in a top array", "[" + repeatedKeysNested(20) + "]",
              "the structure would have 2,097,151" + over + repeat},
             {"a million distinct keys", distinctKeys(1'000'000), "the structure would have 1,000,001" + over},
             {"a million distinct keys in a top array's item", "[" + distinctKeys(1'000'000) + "]",
              "the structure would have 1,000,001" + over},
             {"a million levels", nested(1'000'000), "the structure would have 1,000,001" + over}}) {
        SampleDocument model;
        StructureTree tree;
        parseAndWalk(model, R"({"x":1})", tree);
        model.sourceJSONText = c.text;
        model.buildJsonStructure();
        EXPECT_FALSE(model.jsonObject) << c.what;
        EXPECT_TRUE(model.jsonTags.empty()) << c.what;
        ASSERT_TRUE(model.parseError) << c.what;
        EXPECT_EQ(model.parseError->message().text(), c.reason) << c.what;
    }
    SampleDocument model;
    model.sourceJSONText = repeatedKeysNested(18);
    model.buildJsonStructure();
    EXPECT_TRUE(model.jsonObject) << "524,287 nodes are within the budget";
    // The limit is inclusive: 999,999 members and the root make exactly 1,000,000 nodes.
    model.sourceJSONText = distinctKeys(999'999);
    model.buildJsonStructure();
    EXPECT_TRUE(model.jsonObject) << "1,000,000 nodes are within the budget";
}

TEST(SampleDocument, TwoModelsKeepTheirTagsApart)
{
    SampleDocument first;
    StructureTree firstTree;
    parseAndWalk(first, R"({"a":{"b":1}})", firstTree);
    SampleDocument second;
    StructureTree secondTree;
    parseAndWalk(second, R"({"c":2})", secondTree);
    firstTree.clear();
    parseAndWalk(first, R"({"d":[{"e":true}]})", firstTree);
    // The root, "d" and "e" have tags; the array's item adds none of its own.
    EXPECT_EQ(first.jsonTags.size(), 3u);
    EXPECT_EQ(second.jsonTags.size(), 2u);
    EXPECT_EQ(secondTree.item(0)->child(0)->tag->key, "c") << "the second model's tags outlive the first's new parse";
}

}  // namespace

}  // namespace jsonvelmora
