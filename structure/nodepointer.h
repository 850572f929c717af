#pragma once

#include "structurenode.h"

#include <string>
#include <string_view>

namespace jsonvelmora {

// The JSON Pointer (RFC 6901) of node from the top node of its tree: one step
// per key, "~" and "/" written "~0" and "~1", and the step "0" after an array,
// whose members the tree shows from its first element. The top node's pointer
// is empty. FindByPointer takes it back to the node.
std::string nodePointer(const StructureNode& node);

// Appends one step to a pointer: "/" and the key, its "~" and "/" escaped.
void appendPointerStep(std::string& pointer, std::string_view key);

}  // namespace jsonvelmora
