/*
 * Builds the tree of places in the document and folds each value into the facts of its place.
 * Places lie in one vector and refer to each other by index, while keys and first texts share one
 * pool. A member is looked for first where the previous object's order suggests, then in a hash
 * table, and only then added. Where there is no place, None is handed on and nothing is recorded.
 */
#include "placerecorder.h"

#include "numberliteral.h"

#include <algorithm>
#include <functional>

namespace jsonvelmora {

PlaceRecorder::PlaceRecorder(JsonDocument& document, bool everywhere) : m_document(document), m_everywhere(everywhere)
{
}

std::uint32_t PlaceRecorder::top()
{
    if (!m_everywhere)
        return PlaceFacts::None;
    // Only the first call adds a place. A later call finds index 0 again, which lets several texts
    // share one top place.
    if (m_document.places.empty())
        m_document.places.emplace_back();
    return 0;
}

std::uint32_t PlaceRecorder::member(std::uint32_t objectPlace, std::uint32_t after, std::string_view key)
{
    if (objectPlace == PlaceFacts::None)
        return PlaceFacts::None;
    // Most items list their members in the order the first one did.
    const auto& places = m_document.places;
    // The guess is the member that followed last time. After objects with a, b, c, an object with
    // a, c guesses b after a; the key comparison rejects it and the table finds c. A wrong guess
    // costs only a lookup.
    const std::uint32_t guess = after == PlaceFacts::None ? places[objectPlace].firstMember : places[after].nextMember;
    if (guess != PlaceFacts::None && m_document.placeKey(places[guess]) == key)
        return guess;
    const std::size_t hash = hashOf(objectPlace, key);
    if (const std::uint32_t known = find(objectPlace, key, hash); known != PlaceFacts::None)
        return known;
    const std::uint32_t place = add(objectPlace, key);
    if (place == PlaceFacts::None)
        return place;
    index(place, hash);
    // Taken only after add(), which can move the vector's elements and would leave an earlier
    // reference dangling.
    PlaceFacts& object = m_document.places[objectPlace];
    if (object.lastMember == PlaceFacts::None)
        object.firstMember = place;
    else
        m_document.places[object.lastMember].nextMember = place;
    object.lastMember = place;
    return place;
}

std::uint32_t PlaceRecorder::items(std::uint32_t arrayPlace)
{
    // This root place is linked from nowhere, so each such call makes another one and the caller
    // has to keep the index.
    if (arrayPlace == PlaceFacts::None)
        return add(PlaceFacts::None, {});
    if (m_document.places[arrayPlace].items == PlaceFacts::None) {
        const std::uint32_t place = add(arrayPlace, {});
        // The array's place is looked up again by index, as add() may have moved it. At the place
        // limit None is stored, and the next call tries again. Items need no table entry, being
        // reached through this link.
        m_document.places[arrayPlace].items = place;
    }
    return m_document.places[arrayPlace].items;
}

std::uint32_t PlaceRecorder::add(std::uint32_t parent, std::string_view key)
{
    auto& places = m_document.places;
    if (places.size() >= kPlaceLimit) {
        m_document.placesComplete = false;
        return PlaceFacts::None;
    }
    PlaceFacts& facts = places.emplace_back();
    facts.parent = parent;
    // The offset is the pool's size before the key is appended: with 5 bytes in the pool, "id"
    // gets offset 5 and length 2. The pool has no separators, so offset and length must stay
    // together.
    facts.keyOffset = static_cast<std::uint32_t>(m_document.placePool.size());
    facts.keyLength = static_cast<std::uint32_t>(key.size());
    m_document.placePool.append(key);
    return static_cast<std::uint32_t>(places.size() - 1);
}

std::size_t PlaceRecorder::hashOf(std::uint32_t objectPlace, std::string_view key)
{
    // The parent is mixed in so that one key under many objects does not pile up in the same
    // slots.
    return std::hash<std::string_view>()(key) ^ (objectPlace * 0x9E3779B97F4A7C15ULL);
}

std::uint32_t PlaceRecorder::find(std::uint32_t objectPlace, std::string_view key, std::size_t hash) const
{
    if (m_slots.empty())
        return PlaceFacts::None;
    // The mask stands in for a modulo because the table's size is a power of two: it starts at 64
    // and doubles.
    const std::size_t mask = m_slots.size() - 1;
    // An empty slot proves the key absent, since entries are never removed singly. The loop ends
    // because at least half of the slots are empty.
    for (std::size_t slot = hash & mask; m_slots[slot] != PlaceFacts::None; slot = (slot + 1) & mask) {
        const PlaceFacts& facts = m_document.places[m_slots[slot]];
        if (facts.parent == objectPlace && m_document.placeKey(facts) == key)
            return m_slots[slot];
    }
    return PlaceFacts::None;
}

// Expects a place that is not in the table yet, which member() ensures by calling find() first;
// there is no check for duplicates here.
void PlaceRecorder::index(std::uint32_t place, std::size_t hash)
{
    // Grows before inserting: the first entry makes 64 slots, and the 33rd makes 128, as 2 * 33 is
    // over 64.
    if (2 * (m_indexed + 1) > m_slots.size()) {
        std::vector<std::uint32_t> old = std::move(m_slots);
        m_slots.assign(std::max<std::size_t>(64, 2 * old.size()), PlaceFacts::None);
        m_indexed = 0;
        for (const std::uint32_t known : old) {
            if (known != PlaceFacts::None) {
                const PlaceFacts& facts = m_document.places[known];
                // Hashes are not stored, so they are computed again from parent and key. These
                // nested calls cannot grow the table again, as the new one has room for all old
                // entries.
                index(known, hashOf(facts.parent, m_document.placeKey(facts)));
            }
        }
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = hash & mask;
    while (m_slots[slot] != PlaceFacts::None)
        slot = (slot + 1) & mask;
    m_slots[slot] = place;
    ++m_indexed;
}

void PlaceRecorder::record(std::uint32_t place, std::uint32_t owner, JsonValueKind kind, std::string_view text,
                           bool truth)
{
    if (place == PlaceFacts::None)
        return;
    PlaceFacts& facts = m_document.places[place];
    ++facts.kinds[kind];
    // For {"a":1,"a":2} both values count in kinds, but present rises once. Serials start at 1,
    // which leaves 0 free for values without an owner.
    if (owner != 0 && facts.lastParent != owner) {
        facts.lastParent = owner;
        ++facts.present;
    }
    // firstKind stays Null until another kind arrives, so it also marks that no first value is
    // stored yet.
    if (kind != JsonValueKind::Null && facts.firstKind == JsonValueKind::Null) {
        facts.firstKind = kind;
        facts.firstTruth = truth;
        facts.firstOffset = static_cast<std::uint32_t>(m_document.placePool.size());
        facts.firstLength = static_cast<std::uint32_t>(text.size());
        m_document.placePool.append(text);
    }
    if (kind != JsonValueKind::Number)
        return;
    // Once a fraction was seen, double is the type whatever the range; plain
    // whole numbers are still read, for the digits a double would round.
    if (facts.fractional &&
        std::any_of(text.begin(), text.end(), [](char c) { return c == '.' || c == 'e' || c == 'E'; }))
        return;
    // The value decides, not the spelling: 1.50e3 counts as the whole number 1500, unless a
    // fraction seen before has already made the check above skip it.
    const NumberShape shape = shapeOfNumber(text);
    switch (shape.kind) {
    case NumberShape::Whole:
        if (shape.negative)
            facts.largestNegative = std::max(facts.largestNegative, shape.magnitude);
        else
            facts.largestPositive = std::max(facts.largestPositive, shape.magnitude);
        // Bits count here, not size: 12 (binary 1100) needs 2 and 5 (101) needs 3, so 5 replaces
        // 12. The strict comparison keeps the first of equals.
        if (significantBits(shape.magnitude) > significantBits(facts.mostBits)) {
            facts.mostBits = shape.magnitude;
            facts.mostBitsNegative = shape.negative;
        }
        break;
    case NumberShape::Beyond64: facts.beyond64 = true; break;
    case NumberShape::Fraction: facts.fractional = true; break;
    }
}

}  // namespace jsonvelmora
