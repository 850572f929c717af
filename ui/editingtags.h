#pragma once

#include <vector>

namespace jsonvelmora {

class JsonTreeTag;
struct StructureNode;

// The tags the name and type grid shows for a chosen node: its own tag, then
// those of its direct children (a grandchild is edited from its own parent).
std::vector<JsonTreeTag*> editingTagsOf(const StructureNode& node);

}  // namespace jsonvelmora
