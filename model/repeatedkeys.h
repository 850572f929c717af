#pragma once

#include "nameset.h"
#include "placefacts.h"
#include "structurenode.h"

#include <string_view>
#include <unordered_map>
#include <vector>

// The keys that repeat among one class's members where the document keeps no
// facts (outside arrays, unless every item is read), with the kinds of their
// values: the dictionary holds one of those values for every member of the key.
class RepeatedKeys {
public:
    // Forgets the class before and learns the one of these members.
    void Learn(const std::vector<StructureNode*>& members);
    // The values of every occurrence of key (kinds and the first that is not
    // null), or null when key does not repeat.
    const PlaceFacts* ValuesOf(std::string_view key) const;

private:
    NameSet<ExactNameRule> m_keys;
    std::unordered_map<std::string_view, PlaceFacts> m_values;
};
