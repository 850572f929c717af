/*
 * Parses the source text into a document and prepares the tags of a structure tree for editing.
 * BuildJSONStructure destroys the old tags, so nodes built before it must not be passed to the
 * other two methods.
 */
#include "jsonvelmora.h"

#include "jsonparser.h"

#include <new>
#include <utility>

TJSONVelmora::TJSONVelmora() = default;

TJSONVelmora::~TJSONVelmora() = default;

void TJSONVelmora::BuildJSONStructure()
{
    // Tags of both trees go; the pointers to them must not outlive them.
    jsonTags.clear();
    editingTags.clear();
    selectRootTag = nullptr;
    jsonObject = JsonObject();
    parseError.reset();
    try {
        ParseOutcome outcome = ParseJsonObject(sourceJSONText);
        // Index 0 is the document's top value. A rejected text leaves jsonObject empty and
        // parseError set.
        if (outcome.document)
            jsonObject = JsonObject(std::move(outcome.document), 0);
        else
            parseError = std::move(outcome.error);
    } catch (const std::bad_alloc&) {
        parseError = ParseErrorAt(sourceJSONText, 0, "not enough memory to hold the document");
    }
}

void TJSONVelmora::BuildEditableGrids(const StructureNode* RootItem)
{
    // An explicit stack replaces recursion, so deep nesting does not use up the call stack.
    // RootItem must not be null.
    std::vector<const StructureNode*> pending{RootItem};
    while (!pending.empty()) {
        const StructureNode* node = pending.back();
        pending.pop_back();
        node->tag->GenerateDefault();
        // Pushed last to first, so children come out in their order.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(*child);
    }
}

void TJSONVelmora::BuildCurrentSelectedEditableGrids(const StructureNode* Item)
{
    // These are borrowed pointers: the item's own tag first, then its direct children in order.
    editingTags.clear();
    editingTags.push_back(Item->tag);
    for (const StructureNode* child : Item->children)
        editingTags.push_back(child->tag);
}
