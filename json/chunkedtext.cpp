#include "chunkedtext.h"

#include "jsonparser.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace jsonvelmora {

namespace {

// Large enough that a read costs little beside parsing what it gave, small
// enough to stay in the processor's cache.
constexpr std::size_t kChunkSize = 256 * 1024;

}  // namespace

ChunkedText::ChunkedText(TextSource& source, std::size_t limit)
    : m_source(source),
      m_limit(limit),
      m_buffer(new char[kChunkSize + 1]),
      m_capacity(kChunkSize),
      m_data(m_buffer.get()),
      m_current(m_data),
      m_end(m_data)
{
    *m_end = '\0';
    refill();
}

std::string_view ChunkedText::held(std::size_t offset) const
{
    return {m_data + (offset - m_base), Tell() - offset};
}

std::optional<char> ChunkedText::byteAt(std::size_t offset) const
{
    const char* at = m_data + (offset - m_base);
    if (at == m_end)
        return std::nullopt;
    return *at;
}

ParseError ChunkedText::errorAt(std::size_t offset, Message reason) const
{
    TextPosition position = m_position;
    position.pass({m_data, offset - m_base});
    return position.errorHere(offset, byteAt(offset), std::move(reason));
}

// Called when the reader has taken every held byte: lets go of those before
// m_keep, moves the rest to the start (a larger buffer when they fill most of
// it) and reads the next chunk after them.
void ChunkedText::refill()
{
    if (m_ended)
        return;
    const auto released = m_keep - m_base;
    m_position.pass({m_data, released});
    const auto held = static_cast<std::size_t>(m_end - m_data) - released;
    if (held + kChunkSize > m_capacity) {
        const std::size_t capacity = std::max(2 * m_capacity, held + kChunkSize);
        std::unique_ptr<char[]> larger(new char[capacity + 1]);
        std::memcpy(larger.get(), m_data + released, held);
        m_buffer = std::move(larger);
        m_capacity = capacity;
    } else {
        std::memmove(m_buffer.get(), m_data + released, held);
    }
    m_data = m_buffer.get();
    m_base = m_keep;
    m_current = m_data + held;
    const std::size_t count = m_source.read(m_current, m_capacity - held);
    m_end = m_current + count;
    if (count == 0) {
        m_ended = true;
    } else if (m_base + held + count >= m_limit) {
        // The reader sees the text end here; the parse then reports the size.
        m_end = m_current;
        m_ended = true;
        m_tooLarge = true;
    }
    *m_end = '\0';
}

}  // namespace jsonvelmora
