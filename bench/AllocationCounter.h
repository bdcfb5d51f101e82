#pragma once

// Heap allocations counted for the benchmarks: every operator new and every allocation of the cryptography
// library, which allocates through its own functions.

#include <cstdint>

namespace Bench
{

/// Heap allocations made by this process so far.
uint64_t AllocationCount();

/// Whether the cryptography library's allocations are counted too (they are when it had allocated nothing
/// before the counter was installed).
bool CountsCryptoAllocations();

} // namespace Bench
