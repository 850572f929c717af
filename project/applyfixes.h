#pragma once

#include "objc/codeformats.h"
#include "objc/hazard.h"
#include "objc/namefix.h"
#include "structure/structurenode.h"

#include <functional>

namespace jsonvelmora {

// Applies every suggested fix of the tree below root to its tags, checking
// again after each round until no fixable hazard remains (a few rounds at
// most: a round's fixes are chosen to agree with each other). Gives whether
// the tree is then free of hazards; hazards without a fix may remain. The
// hazards are those of the code the formats write, and the fixes name as
// naming says. `changed` hears of every field a fix sets (a field may be set
// in more than one round).
bool applyFixes(const StructureNode& root, const CodeFormats& formats = {},
                const std::function<void(const StructureNode&, HazardField)>& changed = {},
                const FixNaming& naming = {});

}  // namespace jsonvelmora
