#pragma once

#include <cstddef>

namespace jsonvelmora {

// Memory for buffers of several megabytes, aligned to 2 MiB and marked for
// transparent huge pages where the platform has them, so that filling them takes
// one page fault per 2 MiB instead of one per 4 KiB. The one place that calls
// the platform for it.
namespace hugepagebuffer {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

// At least `bytes` of memory (a whole number of huge pages); throws std::bad_alloc.
void* allocate(std::size_t bytes);
// Gives back what Allocate gave.
void free(void* buffer) noexcept;

}  // namespace hugepagebuffer

}  // namespace jsonvelmora
