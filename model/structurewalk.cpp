#include "structurewalk.h"

#include "jsontreetag.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Finds the first member with a key; objects with many members get a hash index,
// built once, so that walking an object of n members stays linear.
class FirstMembers {
public:
    explicit FirstMembers(const JsonObject& object) : m_object(object) {}

    JsonValue find(std::string_view key)
    {
        constexpr std::uint32_t kLinearLimit = 16;
        if (m_object.value().count() <= kLinearLimit)
            return m_object.member(key);
        if (!m_index) {
            m_index = std::make_unique<std::unordered_map<std::string_view, JsonValue>>();
            m_index->reserve(m_object.value().count());
            for (JsonObject::Cursor c = m_object.First(); !c.EoF(); c.Next())
                m_index->try_emplace(c.CurrentKey(), c.CurrentValue());
        }
        return m_index->at(key);
    }

private:
    JsonObject m_object;
    std::unique_ptr<std::unordered_map<std::string_view, JsonValue>> m_index;
};

struct Frame {
    JsonObject object;
    JsonObject::Cursor cursor;
    StructureNode* node;
    std::unique_ptr<FirstMembers> firstMembers;
};

// The object whose members become the children of the member `value` under `key`,
// or an empty reference when the member gets no children.
//
// Children are found by key, so a repeated key shows the first member's
// structure. When that first member is of another kind than `value` (a number,
// say, before an object with the same key), the walk takes `value` itself: the
// node then shows what its own tag's value holds, and the emitter, which decides
// by that value's kind, always finds the children it expects.
JsonObject ChildrenSource(Frame& frame, std::string_view key, const JsonValue& value)
{
    const TJSONValueKind kind = ValueKindOf(value);
    if (kind != vkObject && kind != vkArray)
        return {};
    if (!frame.firstMembers)
        frame.firstMembers = std::make_unique<FirstMembers>(frame.object);
    JsonValue source = frame.firstMembers->find(key);
    if (ValueKindOf(source) != kind)
        source = value;
    if (kind == vkObject)
        return frame.object.wrap(source);
    const JsonValue first = source.firstChild();
    return first.isSet() && ValueKindOf(first) == vkObject ? frame.object.wrap(first) : JsonObject();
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
        stack.push_back(open(m_top));
        while (true) {
            CountFrame& frame = stack.back();
            if (frame.walk.cursor.EoF() || frame.sum > m_limit) {
                const std::uint64_t sum = frame.sum;
                const std::uint32_t object = frame.walk.object.value().index();
                stack.pop_back();
                if (stack.empty())
                    return add(sum, 1);  // and the root node
                stack.back().sum = add(stack.back().sum, sum);
                stack.back().counted.emplace(object, sum);
                continue;
            }
            const JsonValue value = frame.walk.cursor.CurrentValue();
            const std::string_view key = frame.walk.cursor.CurrentKey();
            frame.walk.cursor.Next();
            frame.sum = add(frame.sum, 1);
            const JsonObject children = ChildrenSource(frame.walk, key, value);
            if (!children)
                continue;
            if (const auto known = frame.counted.find(children.value().index()); known != frame.counted.end())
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

    static CountFrame open(const JsonObject& object) { return {Frame{object, object.First(), nullptr, nullptr}, 0, {}}; }

    std::uint64_t add(std::uint64_t a, std::uint64_t b) const { return std::min(a + b, m_limit + 1); }

    JsonObject m_top;
    std::uint64_t m_limit;
};

}  // namespace

std::uint64_t CountStructureNodes(const JsonObject& current, std::uint64_t limit)
{
    return NodeCounter(current, limit).count();
}

void FillStructureTree(TagList& tags, const JsonObject& root, const std::string& rootKey, const JsonObject& current,
                       StructureTree& tree, StructureNode* parent)
{
    if (current.sameAs(root)) {
        TJSONTreeTag* tag = TJSONTreeTag::Create(tags, JsonObject(), current, rootKey, current.value());
        parent = tree.AddNode(parent, rootKey, tag);
        parent->expanded = true;
    }
    std::vector<Frame> stack;
    stack.push_back({current, current.First(), parent, nullptr});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.cursor.EoF()) {
            stack.pop_back();
            continue;
        }
        const JsonValue value = frame.cursor.CurrentValue();
        std::string key(frame.cursor.CurrentKey());
        frame.cursor.Next();

        TJSONTreeTag* tag = TJSONTreeTag::Create(tags, frame.object, JsonObject(), key, value);
        StructureNode* node = tree.AddNode(frame.node, ValueKindOf(value) == vkArray ? key + "[]" : key, tag);
        JsonObject children = ChildrenSource(frame, key, value);
        if (children) {
            tag->SelfObject = children;
            // The member's whole subtree comes before its next sibling.
            const JsonObject::Cursor first = children.First();
            stack.push_back({std::move(children), first, node, nullptr});
        }
    }
}
