#include "structurewalk.h"

#include "jsontreetag.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jsonvelmora {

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
        for (std::size_t slot = hash(key) & m_mask;; slot = (slot + 1) & m_mask) {
            const JsonValue member(object.document(), m_slots[slot]);
            if (member.key() == key)
                return member;
        }
    }

private:
    static std::size_t hash(std::string_view key) { return std::hash<std::string_view>()(key); }

    // Open addressing with linear probing, at most half full: one allocation.
    void build(const JsonValue& object)
    {
        std::size_t size = 2;
        while (size < 2 * std::size_t(object.count()))
            size *= 2;
        m_slots.assign(size, JsonNode::None);
        m_mask = size - 1;
        for (JsonValue member = object.firstChild(); member.isSet(); member = member.nextSibling()) {
            std::size_t slot = hash(member.key()) & m_mask;
            while (m_slots[slot] != JsonNode::None && JsonValue(object.document(), m_slots[slot]).key() != member.key())
                slot = (slot + 1) & m_mask;
            if (m_slots[slot] == JsonNode::None)
                m_slots[slot] = member.index();
        }
    }

    std::vector<std::uint32_t> m_slots;
    std::size_t m_mask = 0;
};

// The object whose members an array's node shows: its first element when that
// is an object (an array of arrays shows none, as the emitter reads it whole).
JsonValue itemObject(const JsonValue& array)
{
    const JsonValue first = array.firstChild();
    return first.isSet() && valueKindOf(first) == JsonValueKind::Object ? first : JsonValue();
}

// The object whose members the root node of a walk from top shows: top itself,
// or the item object of a top array; unset when there is none.
JsonValue rootMembers(const JsonValue& top)
{
    return valueKindOf(top) == JsonValueKind::Array ? itemObject(top) : top;
}

// An object being walked: plain references into the document, which the
// walk's JsonObject keeps alive.
struct Frame {
    JsonValue object;
    JsonValue member;  // the next member to visit; unset after the last
    StructureNode* node;
    FirstMembers firstMembers;
};

Frame openFrame(const JsonValue& object, StructureNode* node)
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
JsonValue childrenSource(Frame& frame, std::string_view key, const JsonValue& value)
{
    const JsonValueKind kind = valueKindOf(value);
    if (kind != JsonValueKind::Object && kind != JsonValueKind::Array)
        return {};
    JsonValue source = frame.firstMembers.find(frame.object, key);
    if (valueKindOf(source) != kind)
        source = value;
    return kind == JsonValueKind::Object ? source : itemObject(source);
}

// Counts nodes by objects: an object's count is its members plus the counts of
// the objects their children come from. A later member with a repeated key takes
// its children from a sibling counted before it, so each object keeps the
// counts of its members' objects while it is being counted: every object is
// then counted once, however many repeated keys reach it.
class NodeCounter {
public:
    NodeCounter(const JsonObject& top, std::uint64_t limit) : m_top(top), m_limit(limit) {}

    StructureSize count()
    {
        const JsonValue members = rootMembers(m_top.value());
        if (!members.isSet())
            return {1, 1};  // the root node alone
        std::vector<CountFrame> stack;
        stack.push_back(open(members));
        while (true) {
            CountFrame& frame = stack.back();
            if (!frame.walk.member.isSet() || frame.size.nodes > m_limit) {
                const StructureSize size = frame.size;
                const std::uint32_t object = frame.walk.object.index();
                stack.pop_back();
                if (stack.empty())
                    return {add(size.nodes, 1), add(size.withoutRepeats, 1)};  // and the root node
                addTo(stack.back().size, size);
                stack.back().counted.emplace(object, size.nodes);
                continue;
            }
            const JsonValue value = frame.walk.member;
            frame.walk.member = value.nextSibling();
            addTo(frame.size, {1, 1});
            const JsonValue children = childrenSource(frame.walk, value.key(), value);
            if (!children.isSet())
                continue;
            // A repeated key repeats nodes already counted once.
            if (const auto known = frame.counted.find(children.index()); known != frame.counted.end())
                frame.size.nodes = add(frame.size.nodes, known->second);
            else
                stack.push_back(open(children));
        }
    }

private:
    struct CountFrame {
        Frame walk;
        StructureSize size;
        std::unordered_map<std::uint32_t, std::uint64_t> counted;  // by the object's index in the document
    };

    static CountFrame open(const JsonValue& object) { return {openFrame(object, nullptr), {0, 0}, {}}; }

    std::uint64_t add(std::uint64_t a, std::uint64_t b) const { return std::min(a + b, m_limit + 1); }
    void addTo(StructureSize& size, const StructureSize& more) const
    {
        size.nodes = add(size.nodes, more.nodes);
        size.withoutRepeats = add(size.withoutRepeats, more.withoutRepeats);
    }

    JsonObject m_top;
    std::uint64_t m_limit;
};

}  // namespace

StructureSize measureStructure(const JsonObject& top, std::uint64_t limit)
{
    return NodeCounter(top, limit).count();
}

std::uint64_t countStructureNodes(const JsonObject& current, std::uint64_t limit)
{
    return measureStructure(current, limit).nodes;
}

namespace {

// The root node of a walk, expanded: titled key, with "[]" for an array; its
// children are the members of `members`.
StructureNode* addRoot(TagList& tags, std::string_view key, const JsonValue& value, const JsonObject& members,
                       StructureTree& tree, StructureNode* parent)
{
    JsonTreeTag* tag = JsonTreeTag::create(tags, JsonObject(), members, key, value);
    const bool array = valueKindOf(value) == JsonValueKind::Array;
    StructureNode* node = tree.addNode(parent, std::string(key).append(array ? "[]" : ""), tag);
    node->expanded = true;
    return node;
}

// Adds the members of `current` and everything below them under parent.
void walkMembers(TagList& tags, const JsonObject& current, StructureTree& tree, StructureNode* parent)
{
    if (parent != nullptr)
        parent->children.reserve(parent->children.size() + current.value().count());
    std::vector<Frame> stack;
    stack.push_back(openFrame(current.value(), parent));
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (!frame.member.isSet()) {
            stack.pop_back();
            continue;
        }
        const JsonValue value = frame.member;
        frame.member = value.nextSibling();
        const std::string_view key = value.key();

        const bool array = valueKindOf(value) == JsonValueKind::Array;
        std::string text;
        text.reserve(key.size() + (array ? 2 : 0));
        text.append(key);
        if (array)
            text.append("[]");
        JsonTreeTag* tag = JsonTreeTag::create(tags, current.wrap(frame.object), JsonObject(), key, value);
        StructureNode* node = tree.addNode(frame.node, std::move(text), tag);
        const JsonValue children = childrenSource(frame, key, value);
        if (children.isSet()) {
            tag->selfObject = current.wrap(children);
            node->children.reserve(children.count());
            // The member's whole subtree comes before its next sibling.
            stack.push_back(openFrame(children, node));
        }
    }
}

}  // namespace

void fillStructureTree(TagList& tags, const JsonObject& top, std::string_view topKey, StructureTree& tree)
{
    const JsonValue members = rootMembers(top.value());
    const JsonObject membersObject = members.isSet() ? top.wrap(members) : JsonObject();
    StructureNode* root = addRoot(tags, topKey, top.value(), membersObject, tree, nullptr);
    if (membersObject)
        walkMembers(tags, membersObject, tree, root);
}

void fillChosenTree(TagList& tags, const JsonTreeTag& chosen, StructureTree& tree)
{
    if (valueKindOf(chosen.value) != JsonValueKind::Array) {
        fillStructureTree(tags, chosen.selfObject, chosen.key, tree);
        return;
    }
    // The array's node keeps its value, so that its item class names the root
    // class; its members come from the object its node shows.
    StructureNode* root = addRoot(tags, chosen.key, chosen.value, chosen.selfObject, tree, nullptr);
    if (chosen.selfObject)
        walkMembers(tags, chosen.selfObject, tree, root);
}

}  // namespace jsonvelmora
