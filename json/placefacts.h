#pragma once

#include "valuekind.h"

#include <array>
#include <cstdint>

namespace jsonvelmora {

// What every value at one place of a document's structure holds. A place is a
// path of keys from the top value in which an array's items all count as one
// place: "statuses[].user.id" is one place, however many statuses there are.
// Repeated keys of one object share a place too. Facts stay as small as the
// structure: the items of an array add counts, not memory.
struct PlaceFacts {
    static constexpr std::uint32_t None = UINT32_MAX;

    std::uint32_t parent = None;  // the object or array place this one is a member or the items of
    std::uint32_t keyOffset = 0;  // member key in the facts' pool (empty for items)
    std::uint32_t keyLength = 0;
    std::uint32_t items = None;        // an array place's items, once one was seen
    std::uint32_t firstMember = None;  // an object place's members, in order of first appearance
    std::uint32_t lastMember = None;
    std::uint32_t nextMember = None;

    // Counts fit 32 bits: a text is less than 4 GiB, and each value takes two bytes.
    PerValueKind<std::uint32_t> kinds{};  // values seen, by JsonValueKind
    std::uint32_t present = 0;            // objects of the parent place that hold this member at least once
    std::uint32_t lastParent = 0;         // serial of the last such object, to count each once

    bool fractional = false;  // some number is not whole; only plain whole numbers are read after it
    bool beyond64 = false;    // some whole number is beyond 64 bits
    bool firstTruth = false;
    bool mostBitsNegative = false;  // the sign of mostBits' number
    // The first value that is not null: its kind, and its text (a string's
    // contents or a number's literal) in the pool.
    JsonValueKind firstKind = JsonValueKind::Null;
    std::uint32_t firstOffset = 0;
    std::uint32_t firstLength = 0;

    std::uint64_t largestPositive = 0;  // of the whole numbers within 64 bits
    std::uint64_t largestNegative = 0;  // magnitude of the most negative one
    // Of the whole numbers within 64 bits, the magnitude of the first that needs
    // the most significant bits: a floating type rounds it if it rounds any.
    std::uint64_t mostBits = 0;

    std::uint64_t values() const
    {
        std::uint64_t total = 0;
        for (const std::uint32_t count : kinds)
            total += count;
        return total;
    }
    std::uint64_t nonNull() const { return values() - kinds[JsonValueKind::Null]; }
};

// The most places one document's facts hold. Objects whose keys are data
// (ids, names) make a place of every key; beyond this many, later keys are
// not followed and the facts say they are incomplete.
inline constexpr std::size_t kPlaceLimit = 1'000'000;

}  // namespace jsonvelmora
