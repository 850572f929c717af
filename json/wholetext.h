/*
 * Serves a text already in memory through one cursor, m_at, which Peek, Take, moveTo and held
 * share. Offsets count from the start of the text, which is only viewed and must outlive this
 * object.
 */
#pragma once

#include "parseerror.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace jsonvelmora {

// The whole text in memory, as the reader's input stream, with what the builder
// asks of a stream beside it.
class WholeText {
public:
    using Ch = char;

    explicit WholeText(std::string_view text) : m_text(text) {}

    // A NUL byte in the text reads like the end; Tell against the text's size tells them apart.
    Ch Peek() const { return m_at == m_text.size() ? '\0' : m_text[m_at]; }
    Ch Take() { return m_at == m_text.size() ? '\0' : m_text[m_at++]; }
    std::size_t Tell() const { return m_at; }
    const char* here() const { return m_text.data() + m_at; }
    const char* heldEnd() const { return m_text.data() + m_text.size(); }
    void moveTo(const char* at) { m_at = static_cast<std::size_t>(at - m_text.data()); }

    // Nothing to keep: the text stays whole, so held can reach back to any offset.
    void keepFrom(std::size_t) {}
    std::string_view held(std::size_t offset) const { return m_text.substr(offset, m_at - offset); }
    std::optional<char> byteAt(std::size_t offset) const
    {
        return offset < m_text.size() ? std::optional<char>(m_text[offset]) : std::nullopt;
    }
    ParseError errorAt(std::size_t offset, Message reason) const
    {
        return parseErrorAt(m_text, offset, std::move(reason));
    }
    bool tooLarge() const { return false; }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace jsonvelmora
