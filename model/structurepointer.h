#pragma once

#include "structuretree.h"

#include <string>
#include <string_view>

// The node of the tree that a JSON Pointer (RFC 6901) from the top value names.
// The tree shows an array by its first element, so a step into an array must be
// "0", and the step after it names a member of that element; a key step takes the
// first member with that key. Null when the pointer names no node; `why` then
// says what went wrong.
StructureNode* FindByPointer(const StructureTree& tree, std::string_view pointer, std::string& why);

// The node at the same place in another tree walked from the same object.
// `from` lies in the subtree of `fromRoot`; null when it does not.
StructureNode* SamePlace(const StructureNode& fromRoot, const StructureNode& from, StructureNode& toRoot);
