#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

// An allocator for the document's large vectors. Buffers of several megabytes
// are aligned to 2 MiB and marked for transparent huge pages, so that filling
// them takes one page fault per 2 MiB instead of one per 4 KiB: on a big
// document the faults otherwise cost as much as parsing.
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
        constexpr std::size_t kHugePage = std::size_t(2) << 20;
        const std::size_t bytes = n * sizeof(T);
        if (bytes < 2 * kHugePage)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* p = std::aligned_alloc(kHugePage, rounded);
        if (p == nullptr)
            throw std::bad_alloc();
        madvise(p, rounded, MADV_HUGEPAGE);
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        constexpr std::size_t kHugePage = std::size_t(2) << 20;
        if (n * sizeof(T) < 2 * kHugePage)
            ::operator delete(p);
        else
            std::free(p);
    }

    template <typename U>
    bool operator==(const BigBufferAllocator<U>&) const noexcept
    {
        return true;
    }
};
