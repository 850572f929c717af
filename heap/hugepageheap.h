#pragma once

namespace jsonvelmora {

// Starts the program (the converter, the window) once more with glibc's
// allocator asking the kernel for huge pages, unless the environment already
// sets glibc's tunables. Returns only when it did not (or could not) start again.
void restartWithHugePageHeap(char** argv);

}  // namespace jsonvelmora
