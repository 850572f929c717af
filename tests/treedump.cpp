#include "treedump.h"

#include "structure/sampledocument.h"
#include "structure/structurewalk.h"

#include <gtest/gtest.h>

#include <utility>

std::vector<std::string> DumpTree(const StructureTree& tree)
{
    std::vector<std::string> lines;
    std::vector<std::pair<const StructureNode*, std::size_t>> pending;
    for (int i = tree.Count() - 1; i >= 0; --i)
        pending.emplace_back(tree.Item(i), 0);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        lines.push_back(std::string(2 * depth, ' ') + node->text + (node->expanded ? " +" : "") +
                        (node->tag->SelfObject ? " @" : ""));
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.emplace_back(*child, depth + 1);
    }
    return lines;
}

void ParseAndWalk(SampleDocument& model, const std::string& text, StructureTree& tree)
{
    model.sourceJSONText = text;
    model.BuildJSONStructure();
    ASSERT_TRUE(model.jsonObject) << model.parseError->message();
    FillStructureTree(model.jsonTags, model.jsonObject, "Root", tree);
}
