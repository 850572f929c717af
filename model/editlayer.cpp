/*
 * Keeps edits in a map from a pointer to one optional text per TagField. Set removes an entry when
 * its last text goes.
 */
#include "editlayer.h"

#include <algorithm>

namespace {

// Find returns a reference, so its "no edit" answer must outlive the call.
const std::optional<std::string> kNoEdit;

}  // namespace

const std::optional<std::string>& EditLayer::Find(const std::string& pointer, TagField field) const
{
    const auto node = m_edits.find(pointer);
    return node == m_edits.end() ? kNoEdit : node->second[static_cast<std::size_t>(field)];
}

// An empty string is still an edit; only nullopt takes one away.
void EditLayer::Set(const std::string& pointer, TagField field, std::optional<std::string> text)
{
    const std::size_t index = static_cast<std::size_t>(field);
    if (text) {
        m_edits[pointer][index] = std::move(text);
        return;
    }
    const auto node = m_edits.find(pointer);
    if (node == m_edits.end())
        return;
    node->second[index].reset();
    if (std::none_of(node->second.begin(), node->second.end(), [](const auto& edit) { return edit.has_value(); }))
        m_edits.erase(node);
}

// Counts fields, not pointers: one pointer with two edited fields adds 2.
std::size_t EditLayer::Count() const
{
    std::size_t count = 0;
    for (const auto& [pointer, fields] : m_edits)
        count += static_cast<std::size_t>(
            std::count_if(fields.begin(), fields.end(), [](const auto& edit) { return edit.has_value(); }));
    return count;
}
