/*
 * Collects the value kinds of keys that occur more than once among one class's members. Learn
 * replaces what the previous call gathered, and ValuesOf then answers from that table until the
 * next Learn.
 */
#include "repeatedkeys.h"

#include "jsontreetag.h"

namespace {

// Members whose value has facts in the document are left out of both passes.
bool HasFacts(const TJSONTreeTag& tag)
{
    const JsonDocument* document = tag.Value.document();
    return document != nullptr && document->facts(tag.Value.index()) != nullptr;
}

}  // namespace

void RepeatedKeys::Learn(const std::vector<StructureNode*>& members)
{
    if (!m_values.empty())
        m_values.clear();
    if (members.size() < 2)
        return;
    // A first pass finds whether any key repeats at all: most classes have none.
    m_keys.clear();
    bool repeated = false;
    for (const StructureNode* member : members) {
        const TJSONTreeTag& tag = *member->tag;
        if (HasFacts(tag))
            continue;
        if (m_keys.contains(tag.Key))
            repeated = true;
        else
            m_keys.insert(tag.Key);
    }
    if (!repeated)
        return;
    for (const StructureNode* member : members) {
        const TJSONTreeTag& tag = *member->tag;
        if (HasFacts(tag))
            continue;
        // The table is keyed by views, so the tags' key text must outlive it or last until the
        // next Learn.
        PlaceFacts& values = m_values[tag.Key.view()];
        const TJSONValueKind kind = ValueKindOf(tag.Value);
        ++values.kinds[kind];
        values.present = 1;
        // Once a kind other than null is stored, later values do not replace it.
        if (kind != vkNull && values.firstKind == vkNull)
            values.firstKind = kind;
    }
    // The second pass also entered keys seen once; dropping them makes ValuesOf return null for
    // them.
    std::erase_if(m_values, [](const auto& entry) { return entry.second.Values() < 2; });
}

const PlaceFacts* RepeatedKeys::ValuesOf(std::string_view key) const
{
    if (m_values.empty())
        return nullptr;
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}
