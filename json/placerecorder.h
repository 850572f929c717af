#pragma once

#include "jsondocument.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// Gathers a document's facts by place while its text is read: the parser asks
// for the place of every member and item as it comes, and records every value
// there. Only values inside arrays need places when the document keeps first
// items: anything else occurs once and its node tells all. When every item
// counts, every value has a place, as the merged document is made of them.
class PlaceRecorder {
public:
    PlaceRecorder(JsonDocument& document, bool everywhere);

    // The top value's place.
    std::uint32_t top();
    // The place of the member under key of an object at objectPlace; after is
    // the place of the object's member before it (None for its first).
    std::uint32_t member(std::uint32_t objectPlace, std::uint32_t after, std::string_view key);
    // The place of the items of an array at arrayPlace; for an array without a
    // place, a new place of its own.
    std::uint32_t items(std::uint32_t arrayPlace);

    // A new serial for an object that opens, by which each object counts a member once.
    std::uint32_t newObject() { return ++m_objects; }
    // Records one value at place (nothing for None). owner is the serial of the
    // object the value is a member of, 0 for an item or the top value.
    void record(std::uint32_t place, std::uint32_t owner, JsonValueKind kind, std::string_view text, bool truth);

private:
    std::uint32_t add(std::uint32_t parent, std::string_view key);
    std::uint32_t find(std::uint32_t objectPlace, std::string_view key, std::size_t hash) const;
    void index(std::uint32_t place, std::size_t hash);

    static std::size_t hashOf(std::uint32_t objectPlace, std::string_view key);

    JsonDocument& m_document;
    bool m_everywhere;
    // Member places by parent and key: open addressing, at most half full.
    std::vector<std::uint32_t> m_slots;
    std::size_t m_indexed = 0;
    std::uint32_t m_objects = 0;
};

}  // namespace jsonvelmora
