/*
 * Checks how JSON text becomes a structure tree. Most tests go through parseAndWalk, which parses
 * into a SampleDocument and walks the result into a StructureTree, and then compare the dumped
 * lines with expected ones. Others read the tags behind the nodes, walk a second tree from a
 * chosen tag, or compare countStructureNodes with the tree that was really built. The tags come
 * from the model's jsonTags, so a test that looks at nodes keeps the model alive beside the tree.
 * The last tests use heavy repetition and deep nesting, where work per node or recursion per level
 * would show.
 */
#include "json/jsonparser.h"
#include "structure/sampledocument.h"
#include "json/samplejson.h"
#include "structure/structurewalk.h"
#include "treedump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

using Lines = std::vector<std::string>;

// Returns text rather than nodes, because the model and the tree end with this call. If the parse
// fails, the assertion inside parseAndWalk leaves that helper alone, so the dump of the unfilled
// tree is still compared here.
Lines walk(const std::string& json)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, json, tree);
    return dumpTree(tree);
}

TEST(StructureWalk, ShowsTheSampleWithOnlyRootExpanded)
{
    // In these lines "[]" belongs to the node's text, while " +" and " @" are added by dumpTree.
    // slogans[] has no " @" because its items are not objects; students[] has one and shows the
    // members of its first item.
    EXPECT_EQ(walk(std::string(kSampleJSON)), (Lines{
                                                  "Root + @",
                                                  "  term",
                                                  "  grade",
                                                  "  class",
                                                  "  teachers @",
                                                  "    math",
                                                  "    english",
                                                  "  slogans[]",
                                                  "  students[] @",
                                                  "    name",
                                                  "    age",
                                                  "    address",
                                                  "    gender",
                                                  "    subjects[]",
                                              }));
}

// One row of the table below: a name for failure messages, the input, and the dump it must give,
// root line first.
struct WalkCase {
    const char* what;
    std::string json;
    Lines tree;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WalkCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.what;
}

class StructureWalkCases : public ::testing::TestWithParam<WalkCase> {};

TEST_P(StructureWalkCases, GivesTheTree)
{
    EXPECT_EQ(walk(GetParam().json), GetParam().tree) << GetParam().what;
}

// Every member gets a node of its own, even when its key repeats, but its children are looked up
// by key. So {"k":{"first":1},"k":{"second":2}} gives two k nodes that both show "first". The kind
// matters too: after a number k, an object k shows its own children.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, StructureWalkCases,
    ::testing::Values(WalkCase{"empty object", "{}", {"Root + @"}},
                      WalkCase{"white space around", " \r\n\t{\"a\":1}\n\t ", {"Root + @", "  a"}},
                      WalkCase{"empty array and empty object", R"({"e":[],"o":{}})", {"Root + @", "  e[]", "  o @"}},
                      WalkCase{"arrays not of objects",
                               R"({"n":[1,2],"aa":[[{"x":1}]],"nullFirst":[null,{"x":1}]})",
                               {"Root + @", "  n[]", "  aa[]", "  nullFirst[]"}},
                      WalkCase{"only the first element counts",
                               R"({"a":[{"x":1,"y":2},{"z":3}]})",
                               {"Root + @", "  a[] @", "    x", "    y"}},
                      WalkCase{"first element an empty object", R"({"a":[{},{"z":3}]})", {"Root + @", "  a[] @"}},
                      WalkCase{"three levels, collapsed below Root",
                               R"({"a":{"b":{"c":{"d":true}}}})",
                               {"Root + @", "  a @", "    b @", "      c @", "        d"}},
                      WalkCase{"repeated keys show the first member's children",
                               R"({"k":{"first":1},"k":{"second":2}})",
                               {"Root + @", "  k @", "    first", "  k @", "    first"}},
                      WalkCase{"repeated array keys too",
                               R"({"k":[{"first":1}],"k":[{"second":2}]})",
                               {"Root + @", "  k[] @", "    first", "  k[] @", "    first"}},
                      // A later member of another kind than the first with its key shows its own value.
                      WalkCase{"number, then object with the same key",
                               R"({"k":1,"k":{"own":2}})",
                               {"Root + @", "  k", "  k @", "    own"}},
                      WalkCase{"object, then array with the same key",
                               R"({"k":{"x":1},"k":[{"own":2}]})",
                               {"Root + @", "  k @", "    x", "  k[] @", "    own"}},
                      // Both are arrays, so both show the first one's (missing) item members.
                      WalkCase{"array of scalars, then array of objects with the same key",
                               R"({"k":[1],"k":[{"own":2}]})",
                               {"Root + @", "  k[]", "  k[]"}},
                      // A top array is shown as a member's array is, under the root's title.
                      WalkCase{"top array: its first object item's members",
                               R"([{"a":1,"o":{"x":2}},{"b":2}])",
                               {"Root[] + @", "  a", "  o @", "    x"}},
                      WalkCase{"top array of arrays: no item members, as for a member", R"([[{"x":1}]])", {"Root[] +"}},
                      WalkCase{"top array of scalars", "[1,{\"x\":1}]", {"Root[] +"}},
                      WalkCase{"empty top array", " [ ] ", {"Root[] +"}},
                      WalkCase{"top array with an array of objects inside",
                               R"([{"s":[{"n":1}],"s":[{"m":2}]}])",
                               {"Root[] + @", "  s[] @", "    n", "  s[] @", "    n"}}));

// The document keeps of each array only its first element, as much as the walk
// reads: a text and the same text without its later elements walk alike, and
// an array still counts every element.
TEST(StructureWalk, LaterArrayElementsChangeNothing)
{
    // Differs from the next text in what follows the first element of an array: y holds
    // [1,{"z":2}] here and [1] there, and the second k loses {"third":3}. The members outside
    // those elements must stay the same in both, or the comparison proves nothing.
    const std::string full = R"({"a":[{"x":{"y":[1,{"z":2}]},"w":[[{"v":1}],{"u":2}]},{"q":1},[{"r":2}]],)"
                             R"("k":[{"first":1}],"k":[{"second":2},{"third":3}],"n":[null,{"s":1}]})";
    const std::string firsts = R"({"a":[{"x":{"y":[1]},"w":[[{"v":1}]]}],"k":[{"first":1}],"k":[{"second":2}],)"
                               R"("n":[null]})";
    const Lines tree{"Root + @", "  a[] @",   "    x @", "      y[]", "    w[]",
                     "  k[] @",  "    first", "  k[] @", "    first", "  n[]"};
    EXPECT_EQ(walk(full), tree);
    EXPECT_EQ(walk(firsts), tree);

    // walk() drops its model, so the text is parsed once more to reach the tags and the element
    // counts.
    SampleDocument model;
    StructureTree walked;
    parseAndWalk(model, full, walked);
    EXPECT_EQ(countStructureNodes(model.jsonObject, 1000), walked.nodeCount());
    // The three elements of "a" are the object with x and w, {"q":1} and [{"r":2}]; the last two
    // give no nodes but are still counted.
    EXPECT_EQ(walked.item(0)->child(0)->tag->value.count(), 3u);
    // Child 2 is the second k. Its tag keeps its own value with two elements, although the node
    // shows the child "first" taken from the first k.
    EXPECT_EQ(walked.item(0)->child(2)->tag->value.count(), 2u);
}

TEST(StructureWalk, WalksManyMembersWithRepeatedKeysInOrder)
{
    // Past the size at which lookups by key use an index.
    std::string json = "{";
    // Writes k0 to k19 twice, each with a different inner member m0 to m39, so that a dump line
    // tells which member its children came from.
    for (int i = 0; i < 40; ++i)
        json += "\"k" + std::to_string(i % 20) + "\":{\"m" + std::to_string(i) + "\":1},";
    // Closes the object after the loop's trailing comma, and adds a third k3 that is a number
    // where the earlier two are objects.
    json += "\"k3\":5}";
    const Lines tree = walk(json);
    // One root, two lines for each of the 40 object members, and one for the last number make 82.
    // This is an assertion because the indexes below reach up to 81.
    ASSERT_EQ(tree.size(), 1u + 40 * 2 + 1);
    EXPECT_EQ(tree[1], "  k0 @");
    EXPECT_EQ(tree[2], "    m0");
    EXPECT_EQ(tree[41], "  k0 @");
    EXPECT_EQ(tree[42], "    m0") << "a repeated key shows its first member's children";
    // The number shows no " @" and no children, since the first k3 is of another kind.
    EXPECT_EQ(tree[81], "  k3");
}

TEST(StructureWalk, TagsTellWhereEachNodeLies)
{
    SampleDocument model;
    StructureTree tree;
    parseAndWalk(model, R"({"o":{"in":"x"},"a":[{"y":1}],"s":"t"})", tree);
    // One tag for each node: Root, o, in, a, y and s.
    ASSERT_EQ(model.jsonTags.size(), 6u);
    const StructureNode& root = *tree.item(0);
    // The root has no parent object, and its key is the title handed to the walk rather than a key
    // from the text.
    EXPECT_FALSE(root.tag->parentObject);
    EXPECT_TRUE(root.tag->selfObject.sameAs(model.jsonObject));
    EXPECT_EQ(root.tag->value, model.jsonObject.value());
    EXPECT_EQ(root.tag->key, "Root");

    const JsonTreeTag& o = *root.child(0)->tag;
    EXPECT_TRUE(o.parentObject.sameAs(model.jsonObject));
    // For an object, selfObject and value refer to the same place; for an array of objects they
    // differ, as checked below for "a".
    EXPECT_EQ(o.selfObject.value(), o.value);
    const JsonTreeTag& in = *root.child(0)->child(0)->tag;
    EXPECT_TRUE(in.parentObject.sameAs(o.selfObject));
    // A scalar has a parent object but no object of its own, which is what leaves out the " @" in
    // a dump.
    EXPECT_FALSE(in.selfObject);
    const JsonTreeTag& a = *root.child(1)->tag;
    EXPECT_EQ(a.key, "a") << "the key has no []";
    EXPECT_EQ(a.selfObject.value(), a.value.firstChild()) << "an array of objects refers to its first element";
    EXPECT_FALSE(root.child(2)->tag->selfObject);
}

TEST(StructureWalk, ChosenObjectBecomesTheRootOfASecondTree)
{
    SampleDocument model;
    StructureTree preview;
    parseAndWalk(model, std::string(kSampleJSON), preview);
    // This reference is read again after fillChosenTree has added tags to the same jsonTags, so
    // the test relies on tags staying in place while that container grows.
    const JsonTreeTag& teachers = *preview.item(0)->child(3)->tag;
    StructureTree chosen;
    fillChosenTree(model.jsonTags, teachers, chosen);
    EXPECT_EQ(dumpTree(chosen), (Lines{"teachers + @", "  math", "  english"}));
    const JsonTreeTag& root = *chosen.item(0)->tag;
    EXPECT_FALSE(root.parentObject);
    EXPECT_TRUE(root.selfObject.sameAs(teachers.selfObject));
    EXPECT_EQ(root.value, teachers.value);
    // The sample's 14 nodes, then teachers, math and english for the second tree. The tags of the
    // preview are not reused.
    EXPECT_EQ(model.jsonTags.size(), 14u + 3u) << "each walk adds tags of its own";
}

// A chosen array of objects keeps its value in the root node, so that its item
// class is the root class; its members are those its node showed.
TEST(StructureWalk, ChosenArrayOfObjectsBecomesTheRootOfASecondTree)
{
    SampleDocument model;
    StructureTree preview;
    parseAndWalk(model, R"({"s":[{"own":1}],"s":[{"x":1},{"y":2}],"top":[{"t":1}]})", preview);
    // Rows 0 and 1 are the two members named s. Row 1 has items with x and y of its own, yet its
    // node showed "own", and the chosen tree must agree with what the node showed.
    for (int row : {0, 1}) {
        const JsonTreeTag& s = *preview.item(0)->child(row)->tag;
        StructureTree chosen;
        fillChosenTree(model.jsonTags, s, chosen);
        EXPECT_EQ(dumpTree(chosen), (Lines{"s[] + @", "  own"})) << "a repeated key shows its first member's items";
        JsonTreeTag& root = *chosen.item(0)->tag;
        EXPECT_FALSE(root.parentObject);
        EXPECT_EQ(root.value, s.value);
        EXPECT_TRUE(root.selfObject.sameAs(s.selfObject));
        // The grids are built from the new root before its className is read.
        model.buildEditableGrids(chosen.item(0));
        EXPECT_EQ(root.className(), "s_Item");
    }
    StructureTree top;
    // Parses into the same model again, so model.jsonObject now stands for the top array; the
    // trees of the first text are not read after this.
    parseAndWalk(model, R"([{"a":1}])", top);
    StructureTree chosen;
    fillChosenTree(model.jsonTags, *top.item(0)->tag, chosen);
    EXPECT_EQ(dumpTree(chosen), dumpTree(top)) << "the top array walks alike from its node";
    model.buildEditableGrids(chosen.item(0));
    EXPECT_EQ(chosen.item(0)->tag->className(), "Root_Item");
    EXPECT_EQ(chosen.item(0)->tag->generatedType, "NSArray");
}

// {"a":{"a":...,"a":{}},"a":{}}: each level doubles the nodes the walk makes.
std::string repeatedKeysNested(int levels)
{
    // Starts from {} and wraps it once per level. One level gives {"a":{},"a":{}}; at two, the
    // second "a" is written empty but shows the two children of the first. With n levels the tree
    // has 2^(n+1) - 1 nodes, while the text grows by 13 characters a level.
    std::string json = "{}";
    for (int i = 0; i < levels; ++i)
        json = R"({"a":)" + json + R"(,"a":{}})";
    return json;
}

TEST(StructureWalk, CountsTheNodesItWouldMake)
{
    // Each text stays below the limit of 1000, so the count is exact and can be compared with a
    // real walk. The largest, with 6 levels, gives 127 nodes.
    for (const std::string& json : {std::string(kSampleJSON), std::string(R"({})"),
                                    std::string(R"({"a":[{"b":{"c":[1]}}],"a":[],"a":[{"x":1}],"o":{}})"),
                                    std::string(R"({"k":1,"k":{"z":2},"k":{"y":[{"w":null}]}})"),
                                    std::string(R"({"s":[[{"x":1}]],"n":[null,{"y":2}],"e":[{}]})"),
                                    std::string(R"([{"a":{"b":1},"a":{"c":2}}])"), std::string("[]"),
                                    std::string("[1]"), repeatedKeysNested(6)}) {
        SampleDocument model;
        StructureTree tree;
        parseAndWalk(model, json, tree);
        EXPECT_EQ(countStructureNodes(model.jsonObject, 1000), tree.nodeCount()) << json;
    }
}

TEST(StructureWalk, CountsRepeatedKeysInLinearTime)
{
    SampleDocument model;
    // Calls the model directly instead of parseAndWalk, which asserts that jsonObject is set. Here
    // the text is 262 characters long but stands for over two million nodes, and the model is
    // expected to leave jsonObject unset.
    model.sourceJSONText = repeatedKeysNested(20);
    ASSERT_LT(model.sourceJSONText.size(), 300u);
    model.buildJsonStructure();
    ASSERT_FALSE(model.jsonObject) << "beyond the budget";
    // Parsed outside the model to get at the object that the model turned down, so that it can be
    // counted without building a tree.
    const auto top = parseJsonObject(repeatedKeysNested(20)).document;
    const JsonObject object(top, 0);
    // 2^21 - 1 for 20 levels, well under the limit of 2^30.
    EXPECT_EQ(countStructureNodes(object, 1u << 30), 2'097'151u);
    EXPECT_EQ(measureStructure(object, 1u << 30).withoutRepeats, 41u) << "the root and two members a level";
    EXPECT_EQ(countStructureNodes(object, 1000), 1001u) << "saturates just above the limit";
    // At 5000 levels the true count is 2^5001 - 1, which no built-in integer holds, so the sum has
    // to be capped on the way up rather than at the end.
    const auto deep = parseJsonObject(repeatedKeysNested(5000)).document;
    EXPECT_EQ(countStructureNodes(JsonObject(deep, 0), 1u << 30), (1u << 30) + 1);
}

TEST(StructureWalk, HandlesDocumentsNestedDeeply)
{
    // The same depth once through objects and once through arrays of objects, since the walk steps
    // through an array's first item to reach the next level.
    for (const auto& [open, close] : {std::pair<std::string, std::string>{R"("a":{)", "}"},
                                      std::pair<std::string, std::string>{R"("a":[{)", "}]"}}) {
        std::string json = "{";
        for (int i = 0; i < 100000; ++i)
            json += open;
        json += R"("leaf":1)";
        for (int i = 0; i < 100000; ++i)
            json += close;
        json += "}";
        SampleDocument model;
        StructureTree tree;
        parseAndWalk(model, json, tree);
        // The root, 100000 nodes named a, and the leaf. Building this and the grids below with one
        // call frame per level would need 100000 frames on the stack.
        EXPECT_EQ(tree.nodeCount(), 100002u);
        model.buildEditableGrids(tree.item(0));
        const StructureNode& deepest = tree.nodes().back();
        EXPECT_EQ(deepest.text, "leaf");
        EXPECT_EQ(deepest.tag->generatedType, "int");
        // Index 0 is the root, so index 100000 is the innermost "a", just before the leaf. The
        // opening text is five characters long in the object case and six in the array case, which
        // tells the two expected types apart.
        EXPECT_EQ(tree.nodes()[100000].tag->generatedType, open.size() == 5 ? "Ta" : "NSArray");
    }
}

}  // namespace

}  // namespace jsonvelmora
