#pragma once

#include "jsonobject.h"
#include "jsontreetag.h"
#include "structuretree.h"

#include <string>

// Walks the object `current` into structure nodes below `parent` (at the top of
// `tree` when parent is null), one new tag per node, owned by `tags`. When `current` is `root`
// itself, the walk first adds the root node, titled rootKey, and expands it.
// Arrays show "[]" after their key and the members of their first element when
// that is an object. The walk keeps its own stack, so any depth is fine.
void FillStructureTree(TagList& tags, const JsonObject& root, const std::string& rootKey, const JsonObject& current,
                       StructureTree& tree, StructureNode* parent);
