#include "mergeddocument.h"

#include <string_view>
#include <vector>

namespace jsonvelmora {

namespace {

class Merger {
public:
    explicit Merger(JsonDocument& document) : m_document(document) {}

    void run()
    {
        // A container's children are added while it is on the stack; the walk
        // keeps its own stack, so any depth is fine.
        open(add(0, {}));
        while (!m_pending.empty()) {
            Pending& top = m_pending.back();
            if (top.next == PlaceFacts::None) {
                m_document.nodes[top.node].count = top.count;
                m_pending.pop_back();
                continue;
            }
            const std::uint32_t place = top.next;
            const bool array = m_document.nodes[top.node].kind == JsonValueKind::Array;
            top.next = array ? PlaceFacts::None : m_document.places[place].nextMember;
            ++top.count;
            const std::uint32_t node =
                add(place, array ? std::string_view() : m_document.placeKey(m_document.places[place]));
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

    JsonValueKind kindOf(std::uint32_t place) const
    {
        const PlaceFacts& facts = m_document.places[place];
        const bool items = facts.parent != PlaceFacts::None && m_document.places[facts.parent].items == place;
        // The top value is never null, so its first kind is its kind: an object or an array.
        if (items && facts.kinds[JsonValueKind::Object] > 0)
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
            const std::string_view text(m_document.placePool.data() + facts.firstOffset, facts.firstLength);
            node.textOffset = append(text);
            node.textLength = facts.firstLength;
        }
        node.truth = node.kind == JsonValueKind::Boolean && facts.firstTruth;
        m_document.nodes.push_back(node);
        return static_cast<std::uint32_t>(m_document.nodes.size() - 1);
    }

    std::uint32_t append(std::string_view text)
    {
        const auto offset = static_cast<std::uint32_t>(m_document.pool.size());
        m_document.pool.append(text);
        return offset;
    }

    JsonDocument& m_document;
    std::vector<Pending> m_pending;
};

}  // namespace

JsonDocument mergedDocument(JsonDocument&& facts)
{
    JsonDocument document;
    document.places = std::move(facts.places);
    document.placePool = std::move(facts.placePool);
    document.placesComplete = facts.placesComplete;
    document.allItems = true;
    Merger(document).run();
    return document;
}

}  // namespace jsonvelmora
