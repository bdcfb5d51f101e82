// The benchmark process keeps the heap memory it frees. Left to itself, glibc hands a large free top of the heap back
// to the system (and maps big blocks afresh each time), so a loop that frees what it built pays page faults to get
// the memory back on its next pass, or not, depending on where its last freed block happened to lie rather than on
// the code measured. With memory kept, a figure and its baseline pay alike: neither gives memory back.

#include <malloc.h>

namespace
{

// Set before main, ahead of the benchmarks' first allocations.
[[maybe_unused]] const bool memoryKept =
    mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1 && mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1;

} // namespace
