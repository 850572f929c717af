#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace jsonvelmora {

// A text of a tag's field in 16 bytes, half of std::string's 32: up to 15 bytes
// are kept in place (most keys, names and types), longer texts on the heap. A
// structure of 100,000 nodes holds five such fields a node, so the half saved
// is 10 MB. It reads as a std::string_view; str() makes a std::string.
class CompactText {
public:
    CompactText() noexcept { makeEmpty(); }
    CompactText(std::string_view text) { make(text); }
    CompactText(const char* text) { make(text); }
    CompactText(const std::string& text) { make(text); }
    CompactText(const CompactText& other) { make(other.view()); }
    CompactText(CompactText&& other) noexcept
    {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.makeEmpty();
    }
    ~CompactText() { release(); }

    CompactText& operator=(const CompactText& other)
    {
        if (this != &other)
            assign(other.view());
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept
    {
        if (this != &other) {
            release();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            other.makeEmpty();
        }
        return *this;
    }
    CompactText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    CompactText& operator=(const char* text) { return *this = std::string_view(text); }
    CompactText& operator=(const std::string& text) { return *this = std::string_view(text); }

    operator std::string_view() const noexcept { return view(); }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }

    const char* data() const noexcept { return onHeap() ? heapData() : m_bytes; }
    std::size_t size() const noexcept { return onHeap() ? heapSize() : static_cast<unsigned char>(m_bytes[kLast]); }
    bool empty() const noexcept { return size() == 0; }

    friend bool operator==(const CompactText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const CompactText& a, const char* b) noexcept { return a.view() == b; }
    friend bool operator==(const CompactText& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const CompactText& a, const CompactText& b) noexcept { return a.view() == b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const CompactText& text) { return out << text.view(); }

private:
    // In place: the bytes, then their count in the last byte. On the heap: the
    // pointer, then the size with its top bit set, which no text in place has.
    static constexpr std::size_t kLast = 15;
    static constexpr std::uint64_t kHeapBit = std::uint64_t(1) << 63;

    bool onHeap() const noexcept { return (static_cast<unsigned char>(m_bytes[kLast]) & 0x80) != 0; }
    const char* heapData() const noexcept
    {
        const char* pointer;
        std::memcpy(&pointer, m_bytes, sizeof pointer);
        return pointer;
    }
    std::size_t heapSize() const noexcept
    {
        std::uint64_t size;
        std::memcpy(&size, m_bytes + 8, sizeof size);
        return static_cast<std::size_t>(size & ~kHeapBit);
    }

    void makeEmpty() noexcept { std::memset(m_bytes, 0, sizeof m_bytes); }

    // Fills an object that holds nothing.
    void make(std::string_view text)
    {
        if (text.size() <= kLast) {
            // An empty view may hold no pointer at all, which memcpy may not be given.
            if (!text.empty())
                std::memcpy(m_bytes, text.data(), text.size());
            m_bytes[kLast] = static_cast<char>(text.size());
            return;
        }
        char* copy = new char[text.size()];
        std::memcpy(copy, text.data(), text.size());
        const std::uint64_t size = text.size() | kHeapBit;
        std::memcpy(m_bytes, &copy, sizeof copy);
        std::memcpy(m_bytes + 8, &size, sizeof size);
    }

    void assign(std::string_view text)
    {
        // The text may lie inside this one: copy before letting go.
        CompactText copy(text);
        *this = std::move(copy);
    }

    void release() noexcept
    {
        if (onHeap())
            delete[] heapData();
    }

    static_assert(sizeof(char*) == 8, "the heap form keeps a pointer in the first eight bytes");

    alignas(8) char m_bytes[16];
};

}  // namespace jsonvelmora
