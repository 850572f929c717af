/*
 * Builds a document's nodes from the facts gathered about its places, one node per place that
 * counts. Both entry points go through merged, which moves the facts into a new document and lets
 * a Merger walk the places from place 0 down, adding nodes and linking them as children and
 * siblings. With samples, the kinds of the nodes already kept decide which places count and which
 * items are objects. For [{"a":1},{"b":2}] the result is an array of one object that has both a
 * and b.
 */
#include "mergeddocument.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace jsonvelmora {

namespace {

// The bits share one byte, so a kind's number must be below 8.
std::uint8_t keptBit(JsonValueKind kind)
{
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
}

class Merger {
public:
    // kept: the kinds of the kept nodes at each place (a bit by JsonValueKind);
    // empty when every place counts.
    Merger(JsonDocument& document, std::vector<std::uint8_t> kept) : m_document(document), m_kept(std::move(kept)) {}

    // Place 0 must exist and hold an object or an array: it is added and opened without asking
    // counts.
    void run()
    {
        // A container's children are added while it is on the stack; the walk
        // keeps its own stack, so any depth is fine.
        open(add(0, {}));
        while (!m_pending.empty()) {
            Pending& top = m_pending.back();
            // No child is left, so the number of children added is final and can be written to the
            // node.
            if (top.next == PlaceFacts::None) {
                m_document.nodes[top.node].count = top.count;
                m_pending.pop_back();
                continue;
            }
            const std::uint32_t place = top.next;
            const bool array = m_document.nodes[top.node].kind == JsonValueKind::Array;
            // Moves on before the child is handled, because open may reallocate m_pending and
            // leave top dangling. An array has a single child, its items' place, so nothing
            // follows it; an object's members form a chain.
            top.next = array ? PlaceFacts::None : m_document.places[place].nextMember;
            // A skipped place is never opened, so everything below it is left out too, and its
            // parent's count does not include it.
            if (!counts(place))
                continue;
            ++top.count;
            const std::uint32_t node =
                add(place, array ? std::string_view() : m_document.placeKey(m_document.places[place]));
            // The first child hangs on its parent, each later one on the sibling before it. Nodes
            // are reached by index throughout since add may move the vector's storage.
            if (top.lastChild == JsonNode::None)
                m_document.nodes[top.node].firstChild = node;
            else
                m_document.nodes[top.lastChild].nextSibling = node;
            top.lastChild = node;
            const JsonValueKind kind = m_document.nodes[node].kind;
            if (kind == JsonValueKind::Object || kind == JsonValueKind::Array)
                open(node);  // top is not used after this
        }
    }

private:
    struct Pending {
        std::uint32_t node;
        std::uint32_t next;  // the place whose node is its next child
        std::uint32_t count = 0;
        std::uint32_t lastChild = JsonNode::None;
    };

    void open(std::uint32_t node)
    {
        const PlaceFacts& facts = m_document.places[m_document.nodes[node].place];
        m_pending.push_back(
            {node, m_document.nodes[node].kind == JsonValueKind::Object ? facts.firstMember : facts.items});
    }

    bool counts(std::uint32_t place) const { return m_kept.empty() || m_kept[place] != 0; }

    // One place can have seen values of several kinds. For the items of [1, {"a": 2}] the first
    // kind is a number, but one object among them is enough to make the node an object, so that
    // its members are not lost. A member's value just takes the first kind.
    JsonValueKind kindOf(std::uint32_t place) const
    {
        const PlaceFacts& facts = m_document.places[place];
        const bool items = facts.parent != PlaceFacts::None && m_document.places[facts.parent].items == place;
        const bool objectItem = m_kept.empty() ? facts.kinds[JsonValueKind::Object] > 0
                                               : (m_kept[place] & keptBit(JsonValueKind::Object)) != 0;
        // The top value is never null, so its first kind is its kind: an object or an array.
        if (items && objectItem)
            return JsonValueKind::Object;
        return facts.firstKind;
    }

    std::uint32_t add(std::uint32_t place, std::string_view key)
    {
        const PlaceFacts& facts = m_document.places[place];
        JsonNode node;
        node.place = place;
        node.kind = kindOf(place);
        node.keyOffset = append(key);
        node.keyLength = static_cast<std::uint32_t>(key.size());
        if (node.kind == JsonValueKind::String || node.kind == JsonValueKind::Number) {
            // The value's text is copied from placePool to pool, because a node's offsets count
            // from the start of pool.
            const std::string_view text(m_document.placePool.data() + facts.firstOffset, facts.firstLength);
            node.textOffset = append(text);
            node.textLength = facts.firstLength;
        }
        node.truth = node.kind == JsonValueKind::Boolean && facts.firstTruth;
        m_document.nodes.push_back(node);
        return static_cast<std::uint32_t>(m_document.nodes.size() - 1);
    }

    // The size before appending is where the text will start; it must fit 32 bits.
    std::uint32_t append(std::string_view text)
    {
        const auto offset = static_cast<std::uint32_t>(m_document.pool.size());
        m_document.pool.append(text);
        return offset;
    }

    JsonDocument& m_document;
    std::vector<std::uint8_t> m_kept;
    std::vector<Pending> m_pending;
};

JsonDocument merged(JsonDocument&& facts, std::uint32_t samples, std::vector<std::uint8_t> kept)
{
    JsonDocument document;
    document.places = std::move(facts.places);
    document.placePool = std::move(facts.placePool);
    document.placesComplete = facts.placesComplete;
    document.allItems = true;
    document.samples = samples;
    // Runs only after the moves above, as the Merger reads places and placePool from the new
    // document.
    Merger(document, std::move(kept)).run();
    return document;
}

}  // namespace

JsonDocument mergedDocument(JsonDocument&& facts)
{
    return merged(std::move(facts), 1, {});
}

JsonDocument mergedSamples(JsonDocument&& facts, std::uint32_t samples)
{
    std::vector<std::uint8_t> kept;
    // Left empty when there are no nodes, which the Merger takes as every place counting. This has
    // to be read before facts is moved from.
    if (!facts.nodes.empty()) {
        kept.assign(facts.places.size(), 0);
        for (const JsonNode& node : facts.nodes) {
            // Several kept nodes can stand at the same place, one per text for instance, so their
            // kinds are collected with |=.
            if (node.place != PlaceFacts::None)
                kept[node.place] |= keptBit(node.kind);
        }
    }
    return merged(std::move(facts), samples, std::move(kept));
}

}  // namespace jsonvelmora
