#include "bench/AllocationCounter.h"

#include <cstdlib>

#include <openssl/crypto.h>

#include "platform/testing/AllocationCounter.h"

namespace
{

void* CryptoAllocate(std::size_t size, const char* /*file*/, int /*line*/)
{
    Engine::AllocationCounter::Add();
    return std::malloc(size);
}

void* CryptoReallocate(void* pointer, std::size_t size, const char* /*file*/, int /*line*/)
{
    Engine::AllocationCounter::Add();
    return std::realloc(pointer, size);
}

void CryptoFree(void* pointer, const char* /*file*/, int /*line*/) { std::free(pointer); }

// Installed before main, ahead of the library's first allocation.
const bool cryptoCounted = CRYPTO_set_mem_functions(&CryptoAllocate, &CryptoReallocate, &CryptoFree) == 1;

} // namespace

namespace Bench
{

uint64_t AllocationCount() { return static_cast<uint64_t>(Engine::AllocationCounter::Count()); }

bool CountsCryptoAllocations() { return cryptoCounted; }

} // namespace Bench
