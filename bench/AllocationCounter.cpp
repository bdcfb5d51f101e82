#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <openssl/crypto.h>

namespace
{

std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* CryptoAllocate(std::size_t size, const char* /*file*/, int /*line*/)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

void* CryptoReallocate(void* pointer, std::size_t size, const char* /*file*/, int /*line*/)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::realloc(pointer, size);
}

void CryptoFree(void* pointer, const char* /*file*/, int /*line*/) { std::free(pointer); }

// Installed before main, ahead of the library's first allocation.
const bool cryptoCounted = CRYPTO_set_mem_functions(&CryptoAllocate, &CryptoReallocate, &CryptoFree) == 1;

} // namespace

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

void operator delete(void* pointer) noexcept { std::free(pointer); }

void operator delete[](void* pointer) noexcept { std::free(pointer); }

void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }

void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }

namespace Bench
{

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

bool CountsCryptoAllocations() { return cryptoCounted; }

} // namespace Bench
