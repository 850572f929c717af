#pragma once

#include "structure/tagfield.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace jsonvelmora {

// The user's edits, kept apart from the defaults the walk gives: for each node,
// named by its JSON Pointer from the top value, the fields the user set. A
// node's tag shows its defaults with these texts laid over them, so an edit
// lasts as long as a node with its pointer does, whichever tree shows it.
class EditLayer {
public:
    using Fields = std::array<std::optional<std::string>, kTagFieldCount>;

    // The text the user gave the field of the node at pointer, if any.
    const std::optional<std::string>& find(const std::string& pointer, TagField field) const;
    // Every field's edit of the node at pointer; null when it has none.
    const Fields* fieldsOf(const std::string& pointer) const;
    // Sets the field's edit, or removes it when text is empty (nullopt).
    void set(const std::string& pointer, TagField field, std::optional<std::string> text);

    bool empty() const { return m_edits.empty(); }
    // The number of edited fields.
    std::size_t count() const;
    // Every edited node in the order of its pointer (a stable order for files).
    const std::map<std::string, Fields>& nodes() const { return m_edits; }

    bool operator==(const EditLayer&) const = default;

private:
    std::map<std::string, Fields> m_edits;
};

}  // namespace jsonvelmora
