/*
 * Finds keys that occur more than once in one class and tallies the kinds of their values. A class
 * goes through start, then note for each member, then count, whose results members and valuesOf
 * read. The sets and the map hold views of the tags' keys, so that text must stay alive until the
 * next start.
 */
#include "repeatedkeys.h"

#include "jsontreetag.h"

namespace jsonvelmora {

namespace {

bool hasFacts(const JsonTreeTag& tag)
{
    const JsonDocument* document = tag.value.document();
    return document != nullptr && document->facts(tag.value.index()) != nullptr;
}

}  // namespace

void RepeatedKeys::start(std::size_t count)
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

void RepeatedKeys::note(const JsonTreeTag& tag)
{
    if (m_noting && !hasFacts(tag) && !m_keys.insert(tag.key)) {
        m_repeats.insert(tag.key);
        m_repeated = true;
    }
}

void RepeatedKeys::count(const std::vector<StructureNode*>& members)
{
    for (const StructureNode* member : members) {
        const JsonTreeTag& tag = *member->tag;
        // note learns of a repeat at the second occurrence, so this second pass is what brings in
        // the first one too.
        if (!m_repeats.contains(tag.key) || hasFacts(tag))
            continue;
        m_members.push_back(member);
        PlaceFacts& values = m_values[tag.key.view()];
        const JsonValueKind kind = valueKindOf(tag.value);
        ++values.kinds[kind];
        // Set, not added up: however often the key is written, the object holds it once.
        values.present = 1;
        // The first kind other than null stays: values null, "a", 1 leave the string's kind here.
        if (kind != JsonValueKind::Null && values.firstKind == JsonValueKind::Null)
            values.firstKind = kind;
    }
}

const PlaceFacts* RepeatedKeys::valuesOf(std::string_view key) const
{
    if (m_values.empty())
        return nullptr;
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

}  // namespace jsonvelmora
