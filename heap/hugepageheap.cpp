#include "hugepageheap.h"

#include <cstdlib>
#include <unistd.h>

namespace jsonvelmora {

// A big structure is hundreds of thousands of small allocations, each page
// touched once: page faults were a third of the converter's time on wide and
// deep documents, and of the window's walk of them. With huge pages on request (the kernel's usual "madvise"
// setting), glibc's allocator asks for them when its tunable says so, which
// halves that time for a few MB more. The tunable is read only when a process
// starts, hence the second start; a user's own tunables are left as they are.
void restartWithHugePageHeap(char** argv)
{
    if (std::getenv("GLIBC_TUNABLES") != nullptr)
        return;
    if (setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again (no /proc, say): go on as this process is.
    unsetenv("GLIBC_TUNABLES");
}

}  // namespace jsonvelmora
