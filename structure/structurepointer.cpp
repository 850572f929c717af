/*
 * Finds the node a JSON Pointer names, and the node at the same position in another tree. Both
 * lookups share follow, which splits the pointer into tokens and takes one step per token, and
 * differ in how a member is found by key: a plain search, or an index that PointerFinder builds
 * per large node and keeps. On failure the result is null and why holds the reason.
 */
#include "structurepointer.h"

#include "jsontreetag.h"
#include "nodepointer.h"

#include <functional>
#include <optional>
#include <vector>

namespace jsonvelmora {

namespace {

// The pointer's reference tokens with ~1 and ~0 resolved; none when malformed.
std::optional<std::vector<std::string>> referenceTokens(std::string_view pointer)
{
    std::vector<std::string> tokens;
    // An empty list is a valid result that names the top node, unlike nullopt, which means
    // malformed.
    if (pointer.empty())
        return tokens;
    // The leading "/" also guarantees that a token exists before the loop appends to
    // tokens.back().
    if (pointer.front() != '/')
        return std::nullopt;
    for (std::size_t i = 0; i < pointer.size(); ++i) {
        const char c = pointer[i];
        if (c == '/') {
            // Every "/" opens a token, even an empty one: "/a//b" gives "a", "" and "b".
            tokens.emplace_back();
        } else if (c == '~') {
            // A "~" at the very end reads as followed by '\0' and is refused like any other bad
            // escape.
            const char next = i + 1 < pointer.size() ? pointer[i + 1] : '\0';
            if (next != '0' && next != '1')
                return std::nullopt;
            // Both escapes are resolved in a single pass, so "~01" becomes "~1" and is not
            // unescaped again to "/".
            tokens.back() += next == '0' ? '~' : '/';
            ++i;
        } else {
            tokens.back() += c;
        }
    }
    return tokens;
}

StructureNode* searchedChildWithKey(const StructureNode& node, const std::string& key)
{
    // With repeated keys the first child wins; indexMembers keeps the same rule.
    for (StructureNode* child : node.children) {
        if (child->tag->key == key)
            return child;
    }
    return nullptr;
}

// The node the pointer names, each key step taken by childWithKey(node, key).
template <typename ChildWithKeyOf>
StructureNode* follow(const StructureTree& tree, std::string_view pointer, Message& why, ChildWithKeyOf childWithKey)
{
    const std::optional<std::vector<std::string>> tokens = referenceTokens(pointer);
    if (!tokens) {
        why = Message(
            WINDOW_TEXT("CoreMessage",
                        "not a JSON Pointer: it must be empty or start with '/', and '~' must be followed by 0 or 1"));
        return nullptr;
    }
    if (tree.count() == 0) {
        why = Message(WINDOW_TEXT("CoreMessage", "the tree is empty"));
        return nullptr;
    }
    StructureNode* node = tree.item(0);
    bool inFirstElement = false;  // stepped into an array by "0"
    for (const std::string& token : *tokens) {
        const JsonValueKind kind = valueKindOf(node->tag->value);
        // An array takes two tokens but one node: for "/list/0/name", "list" moves to the array's
        // node, "0" only sets the flag, and "name" is then looked up among that same node's
        // children.
        if (kind == JsonValueKind::Array && !inFirstElement) {
            if (token != "0") {
                why = Message(
                    WINDOW_TEXT("CoreMessage",
                                "the tree shows an array by its first element: the step after \"%1\" must be 0"),
                    {node->tag->key.str()});
                return nullptr;
            }
            if (!node->tag->selfObject) {
                why = Message(WINDOW_TEXT("CoreMessage", "the first element of \"%1\" is not an object"),
                              {node->tag->key.str()});
                return nullptr;
            }
            inFirstElement = true;
            continue;
        }
        // An array gets here only after its "0" step, so its children can be searched like an
        // object's.
        if (kind != JsonValueKind::Object && kind != JsonValueKind::Array) {
            why = Message(WINDOW_TEXT("CoreMessage", "\"%1\" has no members"), {node->tag->key.str()});
            return nullptr;
        }
        StructureNode* child = childWithKey(*node, token);
        if (child == nullptr) {
            why = Message(WINDOW_TEXT("CoreMessage", "no member \"%1\" in the tree"), {token});
            return nullptr;
        }
        node = child;
        // The member reached may be an array itself, which needs a "0" step of its own.
        inFirstElement = false;
    }
    // The pointer ended on the "0" step, as in "/list/0", which has no node to return.
    if (inFirstElement) {
        why = Message(
            WINDOW_TEXT(
                "CoreMessage",
                "an array's item has no node of its own: its members are below \"%1\", whose pointer is \"%2\""),
            {node->text, nodePointer(*node)});
        return nullptr;
    }
    return node;
}

}  // namespace

StructureNode* findByPointer(const StructureTree& tree, std::string_view pointer, Message& why)
{
    return follow(tree, pointer, why, searchedChildWithKey);
}

StructureNode* PointerFinder::find(std::string_view pointer, Message& why)
{
    return follow(m_tree, pointer, why,
                  [this](const StructureNode& node, const std::string& key) { return childWithKey(node, key); });
}

StructureNode* PointerFinder::childWithKey(const StructureNode& node, const std::string& key)
{
    // A few members are searched faster than indexed.
    constexpr std::size_t kMostSearched = 16;
    if (node.children.size() <= kMostSearched)
        return searchedChildWithKey(node, key);
    // The index is keyed by the node's address and built once, so the tree's nodes, keys and
    // children must stay unchanged while this finder is in use.
    auto [place, added] = m_members.try_emplace(&node);
    if (added)
        place->second = indexMembers(node);
    const MemberIndex& slots = place->second;
    const std::size_t hash = std::hash<std::string_view>()(key);
    // Linear probing, wrapping at the end of the table. It stops because indexMembers leaves at
    // least half of the slots empty.
    for (std::size_t at = hash & (slots.size() - 1);; at = (at + 1) & (slots.size() - 1)) {
        const auto& [slotHash, member] = slots[at];
        if (member == nullptr)
            return nullptr;
        if (slotHash == hash && member->tag->key == key)
            return member;
    }
}

PointerFinder::MemberIndex PointerFinder::indexMembers(const StructureNode& node)
{
    // A power of two at least twice the number of children, so that size - 1 serves as the index
    // mask: 17 children need 34 slots and get 64.
    std::size_t size = 2;
    while (size < 2 * node.children.size())
        size *= 2;
    MemberIndex slots(size, {0, nullptr});
    for (StructureNode* child : node.children) {
        const std::string_view key = child->tag->key;
        const std::size_t hash = std::hash<std::string_view>()(key);
        std::size_t at = hash & (size - 1);
        // A repeated key keeps its first member, as a pointer's key step does.
        while (slots[at].second != nullptr && !(slots[at].first == hash && slots[at].second->tag->key == key))
            at = (at + 1) & (size - 1);
        if (slots[at].second == nullptr)
            slots[at] = {hash, child};
    }
    return slots;
}

StructureNode* samePlace(const StructureNode& fromRoot, const StructureNode& from, StructureNode& toRoot)
{
    // Rows are collected from the node upwards and replayed from the root down: {2, 0} means child
    // 0 of toRoot, then child 2 of that. Only positions count; keys are not compared.
    std::vector<int> rows;
    const StructureNode* node = &from;
    for (; node != nullptr && node != &fromRoot; node = node->parent)
        rows.push_back(node->row);
    // The climb passed the top without meeting fromRoot, so from is not in that subtree.
    if (node == nullptr)
        return nullptr;
    StructureNode* target = &toRoot;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // The other tree may have fewer children here, in which case the place does not exist in
        // it.
        if (*row >= target->childrenCount())
            return nullptr;
        target = target->child(*row);
    }
    return target;
}

}  // namespace jsonvelmora
