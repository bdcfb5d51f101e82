#pragma once

#include <cstdint>
#include <random>

namespace Vesk::Utils::Helpers::Random
{

/// The seedable general-purpose generator behind SystemRandom and RandomHelper::SystemRng (a 64-bit Mersenne
/// twister with its own portable mappings, so a seed gives the same values everywhere).
class StandardRandom
{
public:
    /// Seeded from the machine's entropy source.
    StandardRandom();
    /// Seeded with seed: the same seed always gives the same values.
    explicit StandardRandom(int32_t seed);

    /// [0, 1).
    double NextDouble();
    /// 0 <= k < 2147483647.
    int32_t Next();
    /// 0 <= k < maxValue; ArgumentOutOfRangeException for a negative maxValue.
    int32_t Next(int32_t maxValue);
    /// minValue <= k < maxValue (minValue when equal); ArgumentOutOfRangeException when minValue > maxValue.
    int32_t Next(int32_t minValue, int32_t maxValue);

private:
    std::mt19937_64 _engine;
};

} // namespace Vesk::Utils::Helpers::Random
