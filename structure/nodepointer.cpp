/*
 * Turns a node into its JSON Pointer by climbing the parent links to the top and then writing the
 * steps in reverse, escaping each key as it goes.
 */
#include "nodepointer.h"

#include "jsontreetag.h"

#include <vector>

namespace jsonvelmora {

void appendPointerStep(std::string& pointer, std::string_view key)
{
    pointer += '/';
    for (const char c : key) {
        if (c == '~')
            pointer += "~0";
        else if (c == '/')
            pointer += "~1";
        else
            pointer += c;
    }
}

std::string nodePointer(const StructureNode& node)
{
    std::vector<const StructureNode*> steps;
    for (const StructureNode* step = &node; step->parent != nullptr; step = step->parent)
        steps.push_back(step);
    std::string pointer;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // Members of an array's first item hang directly below the array's node, so the item's own
        // step is added here: member "a/b" below the array "list" gives "/list/0/a~1b".
        if (valueKindOf((*step)->parent->tag->value) == JsonValueKind::Array)
            pointer += "/0";
        appendPointerStep(pointer, (*step)->tag->key);
    }
    return pointer;
}

}  // namespace jsonvelmora
