#pragma once

#include "structuretree.h"

#include "json/message.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jsonvelmora {

// The node of the tree that a JSON Pointer (RFC 6901) from the top value names.
// The tree shows an array by its first element, so a step into an array must be
// "0", and the step after it names a member of that element; a key step takes the
// first member with that key. Null when the pointer names no node; `why` then
// says what went wrong.
StructureNode* findByPointer(const StructureTree& tree, std::string_view pointer, Message& why);

// FindByPointer for many pointers into one tree: each object's members are
// indexed by key the first time a pointer steps into it, so that a pointer
// costs as much as its steps, not as the members beside them (a layer of
// 100,000 edits of one object's members would otherwise cost their square).
// The tree must stay as it is while the finder is used.
class PointerFinder {
public:
    explicit PointerFinder(const StructureTree& tree) : m_tree(tree) {}

    StructureNode* find(std::string_view pointer, Message& why);

private:
    // An object's members by key, open-addressed: a slot holds a key's hash and
    // its first member (null: free); the slots are a power of two, at most half full.
    using MemberIndex = std::vector<std::pair<std::size_t, StructureNode*>>;

    StructureNode* childWithKey(const StructureNode& node, const std::string& key);
    static MemberIndex indexMembers(const StructureNode& node);

    const StructureTree& m_tree;
    std::unordered_map<const StructureNode*, MemberIndex> m_members;  // of each object with many members searched
};

// The node at the same place in another tree walked from the same object.
// `from` lies in the subtree of `fromRoot`; null when it does not.
StructureNode* samePlace(const StructureNode& fromRoot, const StructureNode& from, StructureNode& toRoot);

}  // namespace jsonvelmora
