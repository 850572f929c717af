/*
 * Walks a structure tree into a flat list of pointers and kinds, and compares two such lists by
 * pointer. The walk uses its own stack instead of recursion and stops early at the record's
 * limits, clearing `complete`. The comparison relies on that flag: a node absent from a cut record
 * proves nothing.
 */
#include "structurerecord.h"

#include "structure/jsontreetag.h"
#include "structure/nodepointer.h"
#include "json/valuekind.h"

#include <unordered_map>
#include <utility>

namespace jsonvelmora {

namespace {

// These words are stored in records and compared as text by structureDrift, so changing one makes
// older records differ from new ones.
const char* kindWord(JsonValueKind kind)
{
    switch (kind) {
    case JsonValueKind::Null: return "null";
    case JsonValueKind::Object: return "object";
    case JsonValueKind::Array: return "array";
    case JsonValueKind::Number: return "number";
    case JsonValueKind::String: return "string";
    case JsonValueKind::Boolean: return "boolean";
    }
    return "value";
}

struct Pending {
    const StructureNode* node;
    std::string pointer;
    std::size_t depth;
};

}  // namespace

StructureRecord recordStructure(const StructureTree& preview)
{
    StructureRecord record;
    if (preview.count() == 0)
        return record;
    std::size_t bytes = 0;
    // The top value has the empty pointer and depth 0.
    std::vector<Pending> pending{{preview.item(0), std::string(), 0}};
    while (!pending.empty()) {
        Pending next = std::move(pending.back());
        pending.pop_back();
        bytes += next.pointer.size();
        // Only pointer bytes count towards the limit; the node that would pass it is left out, and
        // so is everything still pending.
        if (bytes > StructureRecord::kRecordBytes) {
            record.complete = false;
            break;
        }
        const StructureNode& node = *next.node;
        record.nodes.push_back({next.pointer, kindWord(valueKindOf(node.tag->value))});
        if (node.children.empty())
            continue;
        // A node at depth 32 is itself recorded; the record is incomplete only because this one
        // has children.
        if (next.depth == StructureRecord::kRecordDepth) {
            record.complete = false;
            continue;
        }
        // The step "0" after an array, whose members the tree shows from its first element.
        const std::string base =
            valueKindOf(node.tag->value) == JsonValueKind::Array ? next.pointer + "/0" : next.pointer;
        // Pushed last to first, so that the stack hands the children back in their own order, each
        // with its whole subtree before the next sibling.
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
            std::string pointer = base;
            appendPointerStep(pointer, (*child)->tag->key);
            pending.push_back({*child, std::move(pointer), next.depth + 1});
        }
    }
    return record;
}

std::vector<Message> structureDrift(const StructureRecord& before, const StructureRecord& now)
{
    // The views point into the two records' strings, which outlive both maps. When a pointer
    // occurs twice, emplace keeps the first kind.
    std::unordered_map<std::string_view, std::string_view> kindBefore;
    for (const RecordedNode& node : before.nodes)
        kindBefore.emplace(node.pointer, node.kind);
    std::unordered_map<std::string_view, std::string_view> kindNow;
    for (const RecordedNode& node : now.nodes)
        kindNow.emplace(node.pointer, node.kind);
    std::vector<Message> lines;
    for (const RecordedNode& node : now.nodes) {
        const auto old = kindBefore.find(node.pointer);
        if (old == kindBefore.end()) {
            // A cut `before` may have held the node beyond its limit, so it can't be called added.
            if (before.complete)
                lines.push_back(Message(WINDOW_TEXT("CoreMessage", "%1: added (%2)"), {node.pointer, node.kind}));
        } else if (old->second != node.kind) {
            lines.push_back(Message(WINDOW_TEXT("CoreMessage", "%1: %2 \u2192 %3"),
                                    {node.pointer, std::string(old->second), node.kind}));
        }
    }
    for (const RecordedNode& node : before.nodes) {
        if (now.complete && !kindNow.contains(node.pointer))
            lines.push_back(Message(WINDOW_TEXT("CoreMessage", "%1: gone (was %2)"), {node.pointer, node.kind}));
    }
    return lines;
}

}  // namespace jsonvelmora
