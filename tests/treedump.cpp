/*
 * Turns a structure tree into comparable text, and fills such a tree from JSON text for the tests.
 */
#include "treedump.h"

#include "structure/sampledocument.h"
#include "structure/structurewalk.h"

#include <gtest/gtest.h>

#include <utility>

namespace jsonvelmora {

std::vector<std::string> dumpTree(const StructureTree& tree)
{
    std::vector<std::string> lines;
    std::vector<std::pair<const StructureNode*, std::size_t>> pending;
    for (int i = tree.count() - 1; i >= 0; --i)
        pending.emplace_back(tree.item(i), 0);
    // Depth first with a stack of its own, so deep trees need no recursion. Roots and children are
    // pushed last to first, so they come off in tree order.
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        lines.push_back(std::string(2 * depth, ' ') + node->text + (node->expanded ? " +" : "") +
                        (node->tag->selfObject ? " @" : ""));
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(*child, depth + 1);
    }
    return lines;
}

void parseAndWalk(SampleDocument& model, const std::string& text, StructureTree& tree)
{
    model.sourceJSONText = text;
    model.buildJsonStructure();
    // On failure this returns from the helper alone; the caller goes on with an unfilled tree.
    ASSERT_TRUE(model.jsonObject) << model.parseError->message().text();
    fillStructureTree(model.jsonTags, model.jsonObject, "Root", tree);
}

}  // namespace jsonvelmora
