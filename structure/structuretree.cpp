/*
 * Stores nodes in a deque, which never moves elements when growing at the end, so the parent,
 * child and top pointers stay valid.
 */
#include "structuretree.h"

#include <utility>

namespace jsonvelmora {

StructureNode* StructureTree::addNode(StructureNode* parent, std::string text, JsonTreeTag* tag)
{
    StructureNode& node = m_nodes.emplace_back();
    node.text = std::move(text);
    node.tag = tag;
    node.parent = parent;
    std::vector<StructureNode*>& siblings = parent ? parent->children : m_top;
    // Taken before the push, so the first sibling gets row 0.
    node.row = static_cast<int>(siblings.size());
    siblings.push_back(&node);
    return &node;
}

void StructureTree::clear()
{
    m_top.clear();
    m_nodes.clear();
}

}  // namespace jsonvelmora
