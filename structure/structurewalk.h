#pragma once

#include "json/jsonobject.h"
#include "jsontreetag.h"
#include "structuretree.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace jsonvelmora {

// Walks the top value `top` (an object, or the array at the top of a text)
// into a new tree, one new tag per node, owned by `tags`. The root node, titled
// topKey and expanded, comes first; a root that is an array is titled topKey +
// "[]", and the members of its first element, when that is an object, come
// below it. Arrays show "[]" after their key and the members of their first
// element when that is an object. The walk keeps its own stack, so any depth
// is fine.
void fillStructureTree(TagList& tags, const JsonObject& top, std::string_view topKey, StructureTree& tree);

// Walks the node `chosen` again into a tree of its own, as the root class: an
// object's tree, or for an array of objects a root node that keeps the array
// (its item class is the root class) with the members of its item object below.
void fillChosenTree(TagList& tags, const JsonTreeTag& chosen, StructureTree& tree);

// The size of the structure FillStructureTree would build from `top` as root,
// counted without building it, in time linear in the document. A repeated key
// repeats the members of its first occurrence, so nested repeated keys can make
// a structure far larger than its text; withoutRepeats leaves out what
// repeated keys add, so it is at most the number of values of the text. Both
// saturate: a count beyond `limit` (at most 2^62) is limit + 1.
struct StructureSize {
    std::uint64_t nodes;
    std::uint64_t withoutRepeats;
};
StructureSize measureStructure(const JsonObject& top, std::uint64_t limit);
// MeasureStructure(current, limit).nodes.
std::uint64_t countStructureNodes(const JsonObject& current, std::uint64_t limit);

}  // namespace jsonvelmora
