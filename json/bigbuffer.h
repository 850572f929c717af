#pragma once

#include "hugepagebuffer.h"

#include <cstddef>
#include <new>

namespace jsonvelmora {

// An allocator for the document's large vectors: buffers of several megabytes
// come from huge pages (on a big document the page faults otherwise cost as much
// as parsing), smaller ones from the usual heap.
template <typename T>
struct BigBufferAllocator {
    using value_type = T;

    BigBufferAllocator() = default;
    template <typename U>
    BigBufferAllocator(const BigBufferAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (isSmall(bytes))
            return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(hugepagebuffer::allocate(bytes));
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (isSmall(n * sizeof(T)))
            ::operator delete(p);
        else
            hugepagebuffer::free(p);
    }

    template <typename U>
    bool operator==(const BigBufferAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static bool isSmall(std::size_t bytes) { return bytes < 2 * hugepagebuffer::kHugePage; }
};

}  // namespace jsonvelmora
