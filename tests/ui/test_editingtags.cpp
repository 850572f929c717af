/*
 * Checks which tags the editing grid gets for a chosen node, by looking nodes up by their text and
 * comparing tag pointers in order.
 */
#include "ui/editingtags.h"

#include "structure/sampledocument.h"
#include "structure/structurewalk.h"
#include "tests/treedump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jsonvelmora {

namespace {

struct Case {
    const char* node;
    std::vector<const char*> rows;  // the nodes whose tags the grid shows, in order
};

// Gives the first node with this text, or null. The test's JSON uses each key once, so the text is
// enough to identify a node.
const StructureNode* nodeWithText(const StructureTree& tree, const std::string& text)
{
    for (const StructureNode& node : tree.nodes()) {
        if (node.text == text)
            return &node;
    }
    return nullptr;
}

// The node itself, then its direct children in their order; never a grandchild.
TEST(EditingTags, AreTheNodeAndItsDirectChildren)
{
    SampleDocument document;
    StructureTree tree;
    parseAndWalk(document, R"({"o":{"x":{"deep":1},"y":2},"leaf":3})", tree);
    const Case cases[] = {
        {"Root", {"Root", "o", "leaf"}}, {"o", {"o", "x", "y"}}, {"x", {"x", "deep"}}, {"leaf", {"leaf"}}};
    for (const Case& c : cases) {
        const StructureNode* node = nodeWithText(tree, c.node);
        ASSERT_NE(node, nullptr) << c.node;
        // Pointers are compared, so the result must hold the tree's own tags and not equal copies.
        // For "o" that means o, x and y without "deep".
        std::vector<JsonTreeTag*> expected;
        for (const char* row : c.rows) {
            ASSERT_NE(nodeWithText(tree, row), nullptr) << row;
            expected.push_back(nodeWithText(tree, row)->tag);
        }
        EXPECT_EQ(editingTagsOf(*node), expected) << c.node;
    }
}

}  // namespace

}  // namespace jsonvelmora
