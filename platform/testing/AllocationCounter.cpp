/*
 * Replaces the global operator new and delete for the whole program and counts each request,
 * whether or not memory was available. Both kinds of allocation end in blocks that free accepts,
 * which lets all the delete forms share one body. Callers measure by taking the difference of two
 * counts, since the total is never reset.
 */
#include "platform/testing/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

// Constant-initialized, so it is ready for allocations made by the constructors of other globals.
std::atomic<long> allocations{0};

// A size of zero asks for one byte, because malloc(0) may return null and that would look like a
// failure.
void* Allocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

// Rounds up: 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32. A size of zero takes one
// full alignment unit.
void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto bytes = static_cast<std::size_t>(alignment);
    // aligned_alloc takes whole multiples of the alignment.
    return std::aligned_alloc(bytes, size == 0 ? bytes : (size + bytes - 1) / bytes * bytes);
}

} // namespace

// Also replaced under the address sanitizer: its own operator new gives way to these, and it still sees every
// block through malloc and free.
void* operator new(std::size_t size)
{
    if (void* pointer = Allocate(size))
        return pointer;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    if (void* pointer = Allocate(size))
        return pointer;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* pointer = AllocateAligned(size, alignment))
        return pointer;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    if (void* pointer = AllocateAligned(size, alignment))
        return pointer;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* pointer) noexcept { std::free(pointer); }

void operator delete[](void* pointer) noexcept { std::free(pointer); }

void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }

void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }

void operator delete(void* pointer, std::align_val_t) noexcept { std::free(pointer); }

void operator delete[](void* pointer, std::align_val_t) noexcept { std::free(pointer); }

void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }

void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }

namespace Engine::AllocationCounter
{

// Relaxed order keeps the count exact but does not order other memory between threads.
long Count() { return allocations.load(std::memory_order_relaxed); }

// Raises the same total without allocating.
void Add() { allocations.fetch_add(1, std::memory_order_relaxed); }

} // namespace Engine::AllocationCounter
