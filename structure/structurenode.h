#pragma once

#include <string>
#include <vector>

namespace jsonvelmora {

class JsonTreeTag;

// A node of a structure tree: display text, the tag it refers to (not owned),
// its children in the order they were added, and whether it shows them.
struct StructureNode {
    std::string text;
    JsonTreeTag* tag = nullptr;
    std::vector<StructureNode*> children;
    StructureNode* parent = nullptr;  // null for a top-level node
    int row = 0;                      // position among the parent's children (or the top-level nodes)
    bool expanded = false;

    int childrenCount() const { return static_cast<int>(children.size()); }
    StructureNode* child(int index) const { return children[static_cast<std::size_t>(index)]; }
};

}  // namespace jsonvelmora
