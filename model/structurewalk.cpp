#include "structurewalk.h"

#include "jsontreetag.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Finds the first member with a key. Objects of a few members are searched
// from their start; larger ones get a hash table of their first members by
// key, built once, so that walking an object of n members stays linear.
class FirstMembers {
public:
    JsonValue find(const JsonValue& object, std::string_view key)
    {
        constexpr std::uint32_t kLinearLimit = 16;
        if (object.count() <= kLinearLimit) {
            for (JsonValue member = object.firstChild();; member = member.nextSibling()) {
                if (member.key() == key)
                    return member;
            }
        }
        if (m_slots.empty())
            build(object);
        for (std::size_t slot = Hash(key) & m_mask;; slot = (slot + 1) & m_mask) {
            const JsonValue member(object.document(), m_slots[slot]);
            if (member.key() == key)
                return member;
        }
    }

private:
    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

    // Open addressing with linear probing, at most half full: one allocation.
    void build(const JsonValue& object)
    {
        std::size_t size = 2;
        while (size < 2 * std::size_t(object.count()))
            size *= 2;
        m_slots.assign(size, JsonNode::None);
        m_mask = size - 1;
        for (JsonValue member = object.firstChild(); member.isSet(); member = member.nextSibling()) {
            std::size_t slot = Hash(member.key()) & m_mask;
            while (m_slots[slot] != JsonNode::None && JsonValue(object.document(), m_slots[slot]).key() != member.key())
                slot = (slot + 1) & m_mask;
            if (m_slots[slot] == JsonNode::None)
                m_slots[slot] = member.index();
        }
    }

    std::vector<std::uint32_t> m_slots;
    std::size_t m_mask = 0;
};

// An object being walked: plain references into the document, which the
// walk's JsonObject keeps alive.
struct Frame {
    JsonValue object;
    JsonValue member;  // the next member to visit; unset after the last
    StructureNode* node;
    FirstMembers firstMembers;
};

Frame Open(const JsonValue& object, StructureNode* node)
{
    return {object, object.firstChild(), node, {}};
}

// The object whose members become the children of the member `value` under `key`,
// or an unset value when the member gets no children.
//
// Children are found by key, so a repeated key shows the first member's
// structure. When that first member is of another kind than `value` (a number,
// say, before an object with the same key), the walk takes `value` itself: the
// node then shows what its own tag's value holds, and the emitter, which decides
// by that value's kind, always finds the children it expects.
JsonValue ChildrenSource(Frame& frame, std::string_view key, const JsonValue& value)
{
    const TJSONValueKind kind = ValueKindOf(value);
    if (kind != vkObject && kind != vkArray)
        return {};
    JsonValue source = frame.firstMembers.find(frame.object, key);
    if (ValueKindOf(source) != kind)
        source = value;
    if (kind == vkObject)
        return source;
    const JsonValue first = source.firstChild();
    return first.isSet() && ValueKindOf(first) == vkObject ? first : JsonValue();
}

// Counts nodes by objects: an object's count is its members plus the counts of
// the objects their children come from. A later member with a repeated key takes
// its children from a sibling counted before it, so each object keeps the
// counts of its members' objects while it is being counted: every object is
// then counted once, however many repeated keys reach it.
class NodeCounter {
public:
    NodeCounter(const JsonObject& top, std::uint64_t limit) : m_top(top), m_limit(limit) {}

    std::uint64_t count()
    {
        std::vector<CountFrame> stack;
        stack.push_back(open(m_top.value()));
        while (true) {
            CountFrame& frame = stack.back();
            if (!frame.walk.member.isSet() || frame.sum > m_limit) {
                const std::uint64_t sum = frame.sum;
                const std::uint32_t object = frame.walk.object.index();
                stack.pop_back();
                if (stack.empty())
                    return add(sum, 1);  // and the root node
                stack.back().sum = add(stack.back().sum, sum);
                stack.back().counted.emplace(object, sum);
                continue;
            }
            const JsonValue value = frame.walk.member;
            frame.walk.member = value.nextSibling();
            frame.sum = add(frame.sum, 1);
            const JsonValue children = ChildrenSource(frame.walk, value.key(), value);
            if (!children.isSet())
                continue;
            if (const auto known = frame.counted.find(children.index()); known != frame.counted.end())
                frame.sum = add(frame.sum, known->second);
            else
                stack.push_back(open(children));
        }
    }

private:
    struct CountFrame {
        Frame walk;
        std::uint64_t sum = 0;
        std::unordered_map<std::uint32_t, std::uint64_t> counted;  // by the object's index in the document
    };

    static CountFrame open(const JsonValue& object) { return {Open(object, nullptr), 0, {}}; }

    std::uint64_t add(std::uint64_t a, std::uint64_t b) const { return std::min(a + b, m_limit + 1); }

    JsonObject m_top;
    std::uint64_t m_limit;
};

}  // namespace

std::uint64_t CountStructureNodes(const JsonObject& current, std::uint64_t limit)
{
    return NodeCounter(current, limit).count();
}

void FillStructureTree(TagList& tags, const JsonObject& root, std::string_view rootKey, const JsonObject& current,
                       StructureTree& tree, StructureNode* parent)
{
    if (current.sameAs(root)) {
        TJSONTreeTag* tag = TJSONTreeTag::Create(tags, JsonObject(), current, rootKey, current.value());
        parent = tree.AddNode(parent, std::string(rootKey), tag);
        parent->expanded = true;
    }
    if (parent != nullptr)
        parent->children.reserve(parent->children.size() + current.value().count());
    std::vector<Frame> stack;
    stack.push_back(Open(current.value(), parent));
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (!frame.member.isSet()) {
            stack.pop_back();
            continue;
        }
        const JsonValue value = frame.member;
        frame.member = value.nextSibling();
        const std::string_view key = value.key();

        const bool array = ValueKindOf(value) == vkArray;
        std::string text;
        text.reserve(key.size() + (array ? 2 : 0));
        text.append(key);
        if (array)
            text.append("[]");
        TJSONTreeTag* tag =
            TJSONTreeTag::Create(tags, current.wrap(frame.object), JsonObject(), key, value);
        StructureNode* node = tree.AddNode(frame.node, std::move(text), tag);
        const JsonValue children = ChildrenSource(frame, key, value);
        if (children.isSet()) {
            tag->SelfObject = current.wrap(children);
            node->children.reserve(children.count());
            // The member's whole subtree comes before its next sibling.
            stack.push_back(Open(children, node));
        }
    }
}
