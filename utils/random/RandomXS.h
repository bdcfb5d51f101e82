#pragma once

#include <cstdint>
#include <memory>

#include "utils/random/IRandom.h"

namespace Vesk::Utils::Helpers::Random
{

/// The seedable random source: a 32-bit xorshift generator (shifts 13, 17, 5). Each draw uses the state before
/// its step; the state is never 0.
class RandomXS : public IRandom
{
public:
    /// The seed used when none (or 0) is given: 0x6E624EB7.
    static constexpr uint32_t DefaultSeed = 0x6E624EB7u;

    /// Starts from DefaultSeed.
    RandomXS();
    /// Starts from state; 0 logs "[RandomXS] Seed must be non-zero, applying default seed" and uses DefaultSeed.
    explicit RandomXS(uint32_t state);

    /// Reseeds, repairing a 0 as the constructor does.
    void InitState(uint32_t seed = DefaultSeed);
    /// The current state.
    uint32_t CurrentState() const { return _state; }

    /// One generator step: answers the state before the step.
    uint32_t NextState();

    /// [0, 1) in steps of 2^-23.
    float Next() override;
    /// The lowest bit of the output.
    bool NextBool() override;
    /// [0, 2147483646].
    int32_t NextInt() override;
    /// [0, max); ArgumentException "max must be positive" for a negative max (no step taken).
    int32_t NextInt(int32_t max) override;
    /// [min, max); ArgumentException "min must be less than or equal to max" when max < min (no step taken).
    int32_t NextInt(int32_t min, int32_t max) override;
    /// As Next.
    float NextFloat() override;
    /// NextFloat() * max.
    float NextFloat(float max) override;
    /// (max - min) * NextFloat() + min.
    float NextFloat(float min, float max) override;

    /// The output minus 1.
    uint32_t NextUInt();
    /// [0, max).
    uint32_t NextUInt(uint32_t max);
    /// [min, max); ArgumentException "min must be less than or equal to max" when max < min.
    uint32_t NextUInt(uint32_t min, uint32_t max);
    /// [0, 1) from two steps.
    double NextDouble();
    /// NextDouble() * max.
    double NextDouble(double max);
    /// (max - min) * NextDouble() + min.
    double NextDouble(double min, double max);

    /// A source seeded with seed, or with DefaultSeed (without a warning) for 0.
    static std::shared_ptr<RandomXS> GetNewWithZeroCheck(int32_t seed);
    /// A source seeded with DefaultSeed.
    static std::shared_ptr<RandomXS> GetNewWithDefaultSeed();
    /// A source seeded with a 32-bit hash of a fresh random UUID.
    static std::shared_ptr<RandomXS> GetNewWithTimeSeed();

private:
    uint32_t _state = DefaultSeed;
};

} // namespace Vesk::Utils::Helpers::Random
