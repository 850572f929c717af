#pragma once

#include "jsonparser.h"
#include "parseerror.h"
#include "textsource.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// A text read from a TextSource a chunk at a time, as the document reader's
// source. It holds the bytes from the position given to KeepFrom() on, so that
// whatever a parse error or a check needs of the token being read is still
// there, and counts lines and columns of the bytes it lets go. A text of limit
// bytes or more ends there, marked as too large.
class ChunkedText {
public:
    using Ch = char;

    explicit ChunkedText(TextSource& source, std::size_t limit = kJsonTextSizeLimit);

    Ch Peek() const { return *m_current; }
    Ch Take()
    {
        const Ch c = *m_current;
        if (m_current != m_end && ++m_current == m_end)
            refill();
        return c;
    }
    std::size_t Tell() const { return m_base + static_cast<std::size_t>(m_current - m_data); }

    // The held bytes not yet taken, to be scanned in place: from Here() to
    // HeldEnd(). They stay where they are until the next byte taken is at HeldEnd().
    const char* here() const { return m_current; }
    const char* heldEnd() const { return m_end; }
    // Takes every byte before at (at most HeldEnd()).
    void moveTo(const char* at)
    {
        m_current = m_data + (at - m_data);
        if (m_current == m_end)
            refill();
    }

    // Bytes before offset (at most Tell()) are not needed again.
    void keepFrom(std::size_t offset) { m_keep = offset; }
    // The bytes from offset (at least the last KeepFrom) to Tell().
    std::string_view held(std::size_t offset) const;
    // The byte at offset (at least the last KeepFrom, at most Tell()), or none where the text ends.
    std::optional<char> byteAt(std::size_t offset) const;
    // The error at offset (at least the last KeepFrom, at most Tell()).
    ParseError errorAt(std::size_t offset, Message reason) const;
    bool tooLarge() const { return m_tooLarge; }

private:
    void refill();

    TextSource& m_source;
    std::size_t m_limit;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;  // bytes the buffer holds, without the NUL after the last
    char* m_data = nullptr;      // the held bytes start here, at text offset m_base
    char* m_current = nullptr;
    char* m_end = nullptr;  // after the held bytes; a NUL stands there
    std::size_t m_base = 0;
    std::size_t m_keep = 0;
    TextPosition m_position;  // of m_base
    bool m_ended = false;
    bool m_tooLarge = false;
};

}  // namespace jsonvelmora
