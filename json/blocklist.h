#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace jsonvelmora {

// Elements made in place, in blocks of about 64 KiB: an element never moves and
// costs no allocation of its own, which for hundreds of thousands of small
// objects saves the allocator's header and a pointer each. Indexing and
// iteration give pointers to the elements.
template <typename T>
class BlockList {
public:
    class iterator {
    public:
        iterator(const BlockList* list, std::size_t index) : m_list(list), m_index(index) {}
        T* operator*() const { return (*m_list)[m_index]; }
        iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const iterator& other) const { return m_index == other.m_index; }

    private:
        const BlockList* m_list;
        std::size_t m_index;
    };

    static constexpr std::size_t kElementsPerBlock = sizeof(T) < 65536 ? 65536 / sizeof(T) : 1;

    BlockList() = default;
    ~BlockList() { clear(); }
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;

    template <typename... Args>
    T* emplace_back(Args&&... args)
    {
        if (m_size == m_blocks.size() * kElementsPerBlock)
            m_blocks.push_back(std::make_unique_for_overwrite<Block>());
        T* element = std::construct_at(slot(m_size), std::forward<Args>(args)...);
        ++m_size;
        return element;
    }

    // Destroys every element and gives back the blocks.
    void clear()
    {
        for (std::size_t i = 0; i < m_size; ++i)
            std::destroy_at(slot(i));
        m_size = 0;
        m_blocks.clear();
    }

    T* operator[](std::size_t index) const { return std::launder(slot(index)); }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, m_size}; }

private:
    struct Block {
        alignas(T) std::byte bytes[kElementsPerBlock * sizeof(T)];
    };

    T* slot(std::size_t index) const
    {
        return reinterpret_cast<T*>(m_blocks[index / kElementsPerBlock]->bytes) + index % kElementsPerBlock;
    }

    std::vector<std::unique_ptr<Block>> m_blocks;
    std::size_t m_size = 0;
};

}  // namespace jsonvelmora
