/*
 * Keeps the edited texts in a map ordered by pointer, where a node has an entry only while at
 * least one of its fields is set; set upholds this, and the lookups and the count rest on it.
 */
#include "editlayer.h"

#include <algorithm>

namespace jsonvelmora {

namespace {

// find returns a reference, so a field without an edit needs an object that outlives the call.
const std::optional<std::string> kNoEdit;

}  // namespace

const std::optional<std::string>& EditLayer::find(const std::string& pointer, TagField field) const
{
    const auto node = m_edits.find(pointer);
    return node == m_edits.end() ? kNoEdit : node->second[static_cast<std::size_t>(field)];
}

const EditLayer::Fields* EditLayer::fieldsOf(const std::string& pointer) const
{
    const auto node = m_edits.find(pointer);
    return node == m_edits.end() ? nullptr : &node->second;
}

void EditLayer::set(const std::string& pointer, TagField field, std::optional<std::string> text)
{
    const std::size_t index = static_cast<std::size_t>(field);
    if (text) {
        // A layer read from a file comes in the order of its pointers: each goes at the end.
        const auto hint =
            !m_edits.empty() && m_edits.rbegin()->first < pointer ? m_edits.end() : m_edits.lower_bound(pointer);
        // A node edited for the first time starts with every field unset.
        const auto node =
            hint != m_edits.end() && hint->first == pointer ? hint : m_edits.emplace_hint(hint, pointer, Fields());
        node->second[index] = std::move(text);
        return;
    }
    const auto node = m_edits.find(pointer);
    if (node == m_edits.end())
        return;
    node->second[index].reset();
    // Removing a node's last edit removes the node, so that empty() and a comparison of two layers
    // see no trace of it.
    if (std::none_of(node->second.begin(), node->second.end(), [](const auto& edit) { return edit.has_value(); }))
        m_edits.erase(node);
}

std::size_t EditLayer::count() const
{
    std::size_t count = 0;
    for (const auto& [pointer, fields] : m_edits)
        count += static_cast<std::size_t>(
            std::count_if(fields.begin(), fields.end(), [](const auto& edit) { return edit.has_value(); }));
    return count;
}

}  // namespace jsonvelmora
