#pragma once

#include "structure/structuretree.h"

#include <string>
#include <vector>

namespace jsonvelmora {

// The tree as indented lines, two spaces per depth: the display text, then
// " +" when the node is expanded and " @" when its tag's SelfObject is set.
std::vector<std::string> dumpTree(const StructureTree& tree);

// Parses text (which must be a JSON object or array) into model and walks it into tree,
// as leaving the first wizard step does.
class SampleDocument;
void parseAndWalk(SampleDocument& model, const std::string& text, StructureTree& tree);

}  // namespace jsonvelmora
