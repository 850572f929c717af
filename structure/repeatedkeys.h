#pragma once

#include "nameset.h"
#include "json/placefacts.h"
#include "structurenode.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace jsonvelmora {

class JsonTreeTag;

// The keys that repeat among one class's members where the document keeps no
// facts (outside arrays, unless every item is read), with the kinds of their
// values: the dictionary holds one of those values for every member of the key.
class RepeatedKeys {
public:
    // Forgets the class before; the next holds count members.
    void start(std::size_t count);
    // Notes one member's key, in the pass the check makes anyway.
    void note(const JsonTreeTag& tag);
    // Starts loading where a member noted soon looks its key up: in a class of
    // many members the table is larger than the processor's caches.
    [[gnu::always_inline]] void prefetch(std::string_view key) const
    {
        if (m_noting)
            m_keys.prefetch(key);
    }
    // Whether a key repeated among the members noted.
    bool any() const { return m_repeated; }
    // Counts the values of each key that repeats, once every member is noted.
    void count(const std::vector<StructureNode*>& members);
    // The members whose key repeats, as Count found them.
    const std::vector<const StructureNode*>& members() const { return m_members; }
    // The values of every occurrence of key (kinds and the first that is not
    // null), or null when key does not repeat.
    const PlaceFacts* valuesOf(std::string_view key) const;

private:
    bool m_noting = false;             // the class has two members or more
    NameSet<ExactNameRule> m_keys;     // the keys noted so far
    NameSet<ExactNameRule> m_repeats;  // those of them noted twice or more
    bool m_repeated = false;
    std::unordered_map<std::string_view, PlaceFacts> m_values;
    std::vector<const StructureNode*> m_members;
};

}  // namespace jsonvelmora
