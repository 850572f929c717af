/*
 * Checks the model's life cycle: a parse builds the document, a walk creates one tag per node, and
 * the tree's nodes point to tags that the model owns in jsonTags. A new parse frees the earlier
 * tags, so a tree from an earlier walk must be cleared or left unread from then on. The remaining
 * tests cover which tags a selection gathers, how far grid building reaches, and the limit on
 * structure size.
 */
#include "model/jsonvelmora.h"
#include "model/structurewalk.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(JsonVelmora, StartsEmptyAndOwnsTheTagsItsWalksCreate)
{
    TJSONVelmora model;
    EXPECT_EQ(model.processStep, TJSONVelmora::asSourceJSON);
    EXPECT_FALSE(model.jsonObject);
    StructureTree tree;
    ParseAndWalk(model, R"({"a":{"b":1}})", tree);
    // One tag each for the root, a and b.
    EXPECT_EQ(model.jsonTags.size(), 3u);
}

TEST(JsonVelmora, RejectedTextLeavesNoDocumentAndNoTags)
{
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, R"({"a":1})", tree);
    // Arrays and scalars are valid JSON but are refused here, because the root must be an object.
    // The first pass also shows that a failed parse drops the tags of the good one before it.
    for (const std::string text : {"", "  ", "[1]", "7", "\"s\"", "true", "false", "null", "{} {", "{\"a\":}"}) {
        model.sourceJSONText = text;
        model.BuildJSONStructure();
        EXPECT_FALSE(model.jsonObject) << text;
        EXPECT_TRUE(model.parseError) << text;
        EXPECT_TRUE(model.jsonTags.empty()) << text;
    }
    model.sourceJSONText = "{}";
    model.BuildJSONStructure();
    EXPECT_TRUE(model.jsonObject);
    EXPECT_FALSE(model.parseError) << "a successful parse clears the last reason";
}

TEST(JsonVelmora, NewParseLeavesOnlyTheTagsOfTheNewText)
{
    TJSONVelmora model;
    StructureTree first;
    ParseAndWalk(model, R"({"a":1,"b":2,"c":3})", first);
    model.selectRootTag = first.Item(0)->tag;
    model.BuildCurrentSelectedEditableGrids(first.Item(0));
    // The nodes point to tags that the next parse frees, so the tree is emptied first.
    first.Clear();
    StructureTree second;
    ParseAndWalk(model, R"({"x":true})", second);
    // The root's tag comes first and x follows; tags kept from the first text would raise the
    // count to 6.
    ASSERT_EQ(model.jsonTags.size(), 2u);
    EXPECT_EQ(model.jsonTags[1]->Key, "x");
    EXPECT_EQ(model.selectRootTag, nullptr) << "no pointer to a freed tag stays behind";
    EXPECT_TRUE(model.editingTags.empty());
}

TEST(JsonVelmora, TagsKeepTheDocumentAliveWhenTheModelDropsIt)
{
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, R"({"name":"kept"})", tree);
    // Only the model's handle is replaced. The tag's Value must hold its own share of the
    // document, or the read below would reach freed data.
    model.jsonObject = JsonObject();
    EXPECT_EQ(tree.Item(0)->Child(0)->tag->Value.text(), "kept");
}

TEST(JsonVelmora, EditingTagsAreTheNodeAndItsDirectChildren)
{
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, R"({"o":{"x":{"deep":1},"y":2},"leaf":3})", tree);
    const StructureNode& root = *tree.Item(0);
    model.BuildCurrentSelectedEditableGrids(&root);
    EXPECT_EQ(model.editingTags, (std::vector<TJSONTreeTag*>{root.tag, root.Child(0)->tag, root.Child(1)->tag}));
    // The three are o, x and y; deep lies one level too far down.
    model.BuildCurrentSelectedEditableGrids(root.Child(0));
    EXPECT_EQ(model.editingTags.size(), 3u) << "grandchildren are not included";
    model.BuildCurrentSelectedEditableGrids(root.Child(1));
    EXPECT_EQ(model.editingTags, std::vector<TJSONTreeTag*>{root.Child(1)->tag});
}

TEST(JsonVelmora, EditableGridsFillTheWholeSubtreeOnly)
{
    TJSONVelmora model;
    StructureTree tree;
    ParseAndWalk(model, R"({"o":{"x":{"deep":1}},"other":2})", tree);
    // Starts at o, so the type reaches deep two levels below, while the root above and the sibling
    // other keep an empty type.
    model.BuildEditableGrids(tree.Item(0)->Child(0));
    EXPECT_EQ(tree.Item(0)->Child(0)->Child(0)->Child(0)->tag->GeneratedType, "int");
    EXPECT_EQ(tree.Item(0)->tag->GeneratedType, "");
    EXPECT_EQ(tree.Item(0)->Child(1)->tag->GeneratedType, "");
}

TEST(JsonVelmora, RefusesAStructureBeyondTheBudget)
{
    // Each level of {"a":...,"a":{}} doubles the structure: 20 levels make 2,097,151 nodes.
    const auto nested = [](int levels) {
        std::string json = "{}";
        for (int i = 0; i < levels; ++i)
            json = R"({"a":)" + json + R"(,"a":{}})";
        return json;
    };
    const std::string repeat = "; repeated keys repeat the members of their first occurrence";
    struct Case {
        int levels;
        std::string reason;
    };
    // At 400 levels the count would overflow a 64-bit integer, so the reason gives a bound instead
    // of an exact number.
    for (const Case& c : std::vector<Case>{
             {20, "the structure would have 2,097,151 nodes, more than the 1,000,000 this tool builds" + repeat},
             {19, "the structure would have 1,048,575 nodes, more than the 1,000,000 this tool builds" + repeat},
             {400, "the structure would have more than 1,000,000,000,000,000,000 nodes, more than the 1,000,000 "
                   "this tool builds" + repeat}}) {
        TJSONVelmora model;
        StructureTree tree;
        // A good parse comes first, so that the refusal is also seen to discard existing tags.
        ParseAndWalk(model, R"({"x":1})", tree);
        model.sourceJSONText = nested(c.levels);
        model.BuildJSONStructure();
        EXPECT_FALSE(model.jsonObject) << c.levels;
        EXPECT_TRUE(model.jsonTags.empty());
        ASSERT_TRUE(model.parseError);
        EXPECT_EQ(model.parseError->message(), c.reason);
    }
    TJSONVelmora model;
    model.sourceJSONText = nested(18);
    model.BuildJSONStructure();
    EXPECT_TRUE(model.jsonObject) << "524,287 nodes are within the budget";
}

TEST(JsonVelmora, TwoModelsKeepTheirTagsApart)
{
    TJSONVelmora first;
    StructureTree firstTree;
    ParseAndWalk(first, R"({"a":{"b":1}})", firstTree);
    TJSONVelmora second;
    StructureTree secondTree;
    ParseAndWalk(second, R"({"c":2})", secondTree);
    firstTree.Clear();
    ParseAndWalk(first, R"({"d":[{"e":true}]})", firstTree);
    // Tags left from the first parse, its root, a and b, would make this 6.
    EXPECT_EQ(first.jsonTags.size(), 3u);
    EXPECT_EQ(second.jsonTags.size(), 2u);
    EXPECT_EQ(secondTree.Item(0)->Child(0)->tag->Key, "c") << "the second model's tags outlive the first's new parse";
}

}  // namespace
