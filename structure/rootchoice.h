#pragma once

#include "jsontreetag.h"
#include "structurenode.h"

#include <optional>
#include <string>

#include "json/message.h"

namespace jsonvelmora {

// Why a node of the whole document's tree cannot become the root class, or
// nothing when it can: an object can, and so can an array whose first item is
// an object (its item class becomes the root class). The top node is "the
// text"; another node is named by its key: "\"name\" is a string: there are no
// members to model".
std::optional<Message> rootRefusal(const StructureNode& node);

// Whether the node of this tag can become the root class (RootRefusal gives none).
bool canBeRoot(const JsonTreeTag& tag);

}  // namespace jsonvelmora
