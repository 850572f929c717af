#pragma once

#include "bigbuffer.h"
#include "placefacts.h"
#include "valuekind.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// One value of a parsed document. Containers link their children by index:
// firstChild, then nextSibling from child to child, in text order.
struct JsonNode {
    static constexpr std::uint32_t None = UINT32_MAX;

    std::uint32_t keyOffset = 0;  // member key in the pool (empty for elements and the top value)
    std::uint32_t keyLength = 0;
    std::uint32_t textOffset = 0;  // string contents or number literal in the pool
    std::uint32_t textLength = 0;
    std::uint32_t firstChild = None;
    std::uint32_t nextSibling = None;
    std::uint32_t count = 0;                 // members or elements of a container
    std::uint32_t place = PlaceFacts::None;  // its place in the structure's facts
    JsonValueKind kind = JsonValueKind::Null;
    bool truth = false;  // the value of a boolean
};

// An immutable parsed JSON text, stored flat: nodes in one vector (node 0 is the
// top value), keys, strings and number literals in one pool. Freeing it is two
// deallocations, whatever the depth of the text.
class JsonDocument {
public:
    std::vector<JsonNode, BigBufferAllocator<JsonNode>> nodes;
    std::basic_string<char, std::char_traits<char>, BigBufferAllocator<char>> pool;

    // Facts from every value of the text, by place; place 0 is the top value.
    std::vector<PlaceFacts> places;
    std::string placePool;       // the places' keys and first texts
    bool placesComplete = true;  // false when the text had more places than kPlaceLimit
    bool allItems = false;       // the nodes are made from the places: see MergedDocument
    std::uint32_t samples = 1;   // the texts read as samples of one API, whose top values share place 0

    // The facts of the place a node stands at, or null when it has none.
    const PlaceFacts* facts(std::uint32_t index) const
    {
        const std::uint32_t place = nodes[index].place;
        return place == PlaceFacts::None ? nullptr : &places[place];
    }
    std::string_view placeKey(const PlaceFacts& facts) const
    {
        return {placePool.data() + facts.keyOffset, facts.keyLength};
    }

    const JsonNode& node(std::uint32_t index) const { return nodes[index]; }
    std::string_view key(std::uint32_t index) const
    {
        const JsonNode& n = nodes[index];
        return {pool.data() + n.keyOffset, n.keyLength};
    }
    std::string_view text(std::uint32_t index) const
    {
        const JsonNode& n = nodes[index];
        return {pool.data() + n.textOffset, n.textLength};
    }
};

}  // namespace jsonvelmora
