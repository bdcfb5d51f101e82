#pragma once

// Counts every heap allocation made through the global operator new, which this library replaces. Link it only
// into an executable that counts (its own object library): in the shared test support it would replace operator
// new in every test executable.

namespace Engine::AllocationCounter
{

/// Allocations counted in this process so far.
long Count();

/// Counts one allocation made outside operator new (a library's own allocation functions).
void Add();

} // namespace Engine::AllocationCounter
