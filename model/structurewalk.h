#pragma once

#include "jsonobject.h"
#include "jsontreetag.h"
#include "structuretree.h"

#include <cstdint>
#include <string>
#include <string_view>

// Walks the object `current` into structure nodes below `parent` (at the top of
// `tree` when parent is null), one new tag per node, owned by `tags`. When `current` is `root`
// itself, the walk first adds the root node, titled rootKey, and expands it.
// Arrays show "[]" after their key and the members of their first element when
// that is an object. The walk keeps its own stack, so any depth is fine.
// The number of nodes FillStructureTree would add for `current` when it is the
// root, counted without building them, in time linear in the document. The count
// saturates: a structure larger than `limit` (at most 2^62) counts as limit + 1.
// A repeated key repeats the members of its first occurrence, so nested
// repeated keys can make a structure far larger than its text.
std::uint64_t CountStructureNodes(const JsonObject& current, std::uint64_t limit);

void FillStructureTree(TagList& tags, const JsonObject& root, std::string_view rootKey, const JsonObject& current,
                       StructureTree& tree, StructureNode* parent);
