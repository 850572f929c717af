#include "repeatedkeys.h"

#include "jsontreetag.h"

namespace {

bool HasFacts(const JsonTreeTag& tag)
{
    const JsonDocument* document = tag.Value.document();
    return document != nullptr && document->facts(tag.Value.index()) != nullptr;
}

}  // namespace

void RepeatedKeys::Start(std::size_t count)
{
    // One member cannot repeat a key: most classes of a deep document have one.
    m_noting = count >= 2;
    if (m_noting) {
        m_keys.clear();
        m_keys.reserve(count);
    }
    if (m_repeated) {
        m_repeats.clear();
        m_repeated = false;
    }
    if (!m_values.empty()) {
        m_values.clear();
        m_members.clear();
    }
}

void RepeatedKeys::Note(const JsonTreeTag& tag)
{
    if (m_noting && !HasFacts(tag) && !m_keys.insert(tag.Key)) {
        m_repeats.insert(tag.Key);
        m_repeated = true;
    }
}

void RepeatedKeys::Count(const std::vector<StructureNode*>& members)
{
    for (const StructureNode* member : members) {
        const JsonTreeTag& tag = *member->tag;
        if (!m_repeats.contains(tag.Key) || HasFacts(tag))
            continue;
        m_members.push_back(member);
        PlaceFacts& values = m_values[tag.Key.view()];
        const JsonValueKind kind = ValueKindOf(tag.Value);
        ++values.kinds[kind];
        values.present = 1;
        if (kind != vkNull && values.firstKind == vkNull)
            values.firstKind = kind;
    }
}

const PlaceFacts* RepeatedKeys::ValuesOf(std::string_view key) const
{
    if (m_values.empty())
        return nullptr;
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}
