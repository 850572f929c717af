/*
 * Gathers borrowed tag pointers, the node's own first and then its children's in their order,
 * without going deeper.
 */
#include "editingtags.h"

#include "structure/structurenode.h"

namespace jsonvelmora {

std::vector<JsonTreeTag*> editingTagsOf(const StructureNode& node)
{
    std::vector<JsonTreeTag*> tags;
    tags.reserve(node.children.size() + 1);
    tags.push_back(node.tag);
    for (const StructureNode* child : node.children)
        tags.push_back(child->tag);
    return tags;
}

}  // namespace jsonvelmora
