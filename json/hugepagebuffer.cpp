#include "hugepagebuffer.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace jsonvelmora {

namespace hugepagebuffer {

void* allocate(std::size_t bytes)
{
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* buffer = std::aligned_alloc(kHugePage, rounded);
    if (buffer == nullptr)
        throw std::bad_alloc();
    // Only advice: without huge pages the buffer works as any other.
    madvise(buffer, rounded, MADV_HUGEPAGE);
    return buffer;
}

void free(void* buffer) noexcept
{
    std::free(buffer);
}

}  // namespace hugepagebuffer

}  // namespace jsonvelmora
