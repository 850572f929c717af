#pragma once

#include "structurenode.h"

#include <deque>
#include <string>
#include <vector>

namespace jsonvelmora {

// Owns the nodes of one tree, stored flat so that clearing a tree of any depth
// needs no recursion. Clearing destroys nodes, never tags.
class StructureTree {
public:
    StructureTree() = default;
    StructureTree(const StructureTree&) = delete;
    StructureTree& operator=(const StructureTree&) = delete;

    // Adds a node with this text below parent, or at the top when parent is null.
    StructureNode* addNode(StructureNode* parent, std::string text, JsonTreeTag* tag);
    void clear();

    int count() const { return static_cast<int>(m_top.size()); }
    StructureNode* item(int index) const { return m_top[static_cast<std::size_t>(index)]; }
    std::size_t nodeCount() const { return m_nodes.size(); }

    // Every node, parents before children (the order they were added).
    const std::deque<StructureNode>& nodes() const { return m_nodes; }
    std::deque<StructureNode>& nodes() { return m_nodes; }

private:
    std::deque<StructureNode> m_nodes;
    std::vector<StructureNode*> m_top;
};

}  // namespace jsonvelmora
