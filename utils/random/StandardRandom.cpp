/*
 * Draws doubles and bounded integers from one 64-bit engine, seeded from system entropy or from a
 * given number. Each result uses the high bits of an engine output.
 */
#include "utils/random/StandardRandom.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Helpers::Random
{
namespace
{
uint64_t EntropySeed()
{
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}
} // namespace

StandardRandom::StandardRandom() : _engine(EntropySeed()) {}

// Going through uint32_t avoids sign extension: seed -1 becomes 4294967295.
StandardRandom::StandardRandom(int32_t seed) : _engine(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

// 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never rounds to 1.
double StandardRandom::NextDouble() { return static_cast<double>(_engine() >> 11) * 0x1.0p-53; }

int32_t StandardRandom::Next()
{
    // The top 31 bits, skipping the one value 2^31 - 1 that lies outside the range.
    while (true)
    {
        const auto value = static_cast<int32_t>(_engine() >> 33);
        if (value != 0x7FFFFFFF)
            return value;
    }
}

int32_t StandardRandom::Next(int32_t maxValue)
{
    if (maxValue < 0)
        throw Engine::ArgumentOutOfRangeException("Non-negative number required.", "maxValue");
    return Next(0, maxValue);
}

int32_t StandardRandom::Next(int32_t minValue, int32_t maxValue)
{
    if (minValue > maxValue)
        throw Engine::ArgumentOutOfRangeException("'minValue' cannot be greater than maxValue.", "minValue");
    // Subtracting in 64 bits holds even the full int32_t span. For -5 to 5, an output of 2^63
    // gives offset 5 and result 0; equal bounds give minValue.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxValue) - minValue);
    const uint64_t offset = static_cast<uint64_t>((static_cast<unsigned __int128>(_engine()) * span) >> 64);
    return static_cast<int32_t>(static_cast<int64_t>(minValue) + static_cast<int64_t>(offset));
}

} // namespace Vesk::Utils::Helpers::Random
