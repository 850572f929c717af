#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace jsonvelmora {

// Names compared exactly.
struct ExactNameRule {
    static char folded(char c) { return c; }
};

// Names as setters see them: "url" and "Url" both give setUrl:, which clang refuses.
struct SetterNameRule {
    static char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
};

// A set of names that views text outliving it, for lookups the hazard check
// makes per class. The few members most classes have stay in a short vector;
// a big class gets one flat table of hashes beside the views, so 100,000
// members cost no allocation each and a lookup compares text only when the
// hashes agree. Rule decides how the first character compares.
template <typename Rule>
class NameSet {
public:
    // Empties the set; a table keeps its memory for the next big class.
    void clear()
    {
        m_small.clear();
        m_slots.clear();
        m_mask = 0;
        m_size = 0;
    }

    // Makes room for count names at once, so that a big class's table is sized once.
    void reserve(std::size_t count)
    {
        if (count <= kSmall || fits(count, m_slots.size()))
            return;
        std::size_t size = 4 * kSmall;
        while (!fits(count, size))
            size *= 2;
        resize(size);
    }

    bool contains(std::string_view name) const
    {
        if (m_slots.empty())
            return std::any_of(m_small.begin(), m_small.end(), [&](std::string_view s) { return same(s, name); });
        const std::uint32_t hash = hashOf(name);
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            const Slot& slot = m_slots[at];
            if (slot.hash == 0)
                return false;
            if (slot.hash == hash && same(slot.name(), name))
                return true;
        }
    }

    // Starts loading the table's line where name would be looked up: a caller
    // that knows its next names hides most of the wait for memory.
    // Inlined always: g++ finds that a function holding only a prefetch has no
    // effect, and drops the calls that it did not inline early.
    [[gnu::always_inline]] void prefetch(std::string_view name) const
    {
        if (m_mask != 0)
            __builtin_prefetch(m_slots.data() + (hashOf(name) & m_mask));
    }

    // Adds name; gives whether it was not there yet.
    bool insert(std::string_view name)
    {
        if (m_slots.empty()) {
            if (contains(name))
                return false;
            m_small.push_back(name);
            if (m_small.size() > kSmall)
                resize(4 * kSmall);
            return true;
        }
        if (!fits(m_size + 1, m_slots.size()))
            resize(2 * m_slots.size());
        return place(name, hashOf(name));
    }

private:
    struct Slot {
        const char* data = nullptr;
        std::uint32_t size = 0;
        std::uint32_t hash = 0;  // never 0 when taken

        std::string_view name() const { return {data, size}; }
    };

    static constexpr std::size_t kSmall = 16;

    // A table at most four fifths full: with a hash that spreads well, linear
    // probing stays short, and a class of 100,000 names takes 2 MB, not 4.
    static bool fits(std::size_t count, std::size_t slots) { return 5 * count <= 4 * slots; }

    static bool same(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() &&
               (a.empty() || (Rule::folded(a.front()) == Rule::folded(b.front()) && a.substr(1) == b.substr(1)));
    }

    // FNV-1a over the folded text, mixed so that the low bits index well.
    static std::uint32_t hashOf(std::string_view name)
    {
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const char c = i == 0 ? Rule::folded(name[0]) : name[i];
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
        hash ^= hash >> 29;
        hash *= 0xbf58476d1ce4e5b9ULL;
        hash ^= hash >> 32;
        return static_cast<std::uint32_t>(hash) | 1;
    }

    std::size_t mask() const { return m_mask; }

    bool place(std::string_view name, std::uint32_t hash)
    {
        for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
            Slot& slot = m_slots[at];
            if (slot.hash == 0) {
                slot = {name.data(), static_cast<std::uint32_t>(name.size()), hash};
                ++m_size;
                return true;
            }
            if (slot.hash == hash && same(slot.name(), name))
                return false;
        }
    }

    // Moves every name into a table of size slots (a power of two), the short vector's too.
    void resize(std::size_t size)
    {
        std::vector<Slot> old;
        if (!m_slots.empty())
            old.swap(m_slots);
        m_slots.assign(size, Slot{});  // reuses the memory a cleared table kept
        m_mask = size - 1;
        m_size = 0;
        for (const Slot& slot : old) {
            if (slot.hash != 0)
                place(slot.name(), slot.hash);
        }
        for (const std::string_view name : m_small)
            place(name, hashOf(name));
        m_small.clear();
    }

    std::vector<std::string_view> m_small;
    std::vector<Slot> m_slots;  // a power of two in size, at most four fifths full
    std::size_t m_mask = 0;     // its size less one; 0 while there is none
    std::size_t m_size = 0;
};

}  // namespace jsonvelmora
