#pragma once

// The engine's global random generator: one xorshift128 stream shared by the whole process.

#include <cstdint>

namespace Engine
{

/// The saved state of the engine's random generator (four 32-bit words of xorshift128; never all zero).
struct RandomState
{
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

/// The engine's global random source. Deterministic for a seed; calls are serialised by a lock, but a sequence
/// of calls (save state, draw, restore) is only atomic when one thread does it.
class Random
{
public:
    Random() = delete;

    /// Reseeds the global generator: the same seed always gives the same sequence.
    static void InitState(int seed);

    /// The generator's current state, for saving.
    static RandomState State();

    /// Restores a saved state. An all-zero state (a dead xorshift stream) is replaced by the state of seed 0.
    static void SetState(const RandomState& state);

    /// A float in [0, 1]: both 0 and 1 can come up.
    static float Value();

    /// A float in [min, max], both ends possible; with min > max the result lies in [max, min].
    static float Range(float min, float max);

    /// An int in [min, max); min when min == max. With min > max the first argument stays the inclusive end:
    /// the result lies in (max, min].
    static int Range(int min, int max);

    /// The next raw 32-bit output of the generator.
    static uint32_t NextUInt();

    /// The state InitState(seed) produces.
    static RandomState StateForSeed(int seed);

    /// How Value() maps a raw output to [0, 1]: the low 23 bits over 2^23 - 1, so 0 and 0x7FFFFF give 0 and 1.
    static float UnitFromBits(uint32_t bits);

    /// How Range(int, int) maps a raw output into [0, span): the high part of bits x span (span 0 means 2^32).
    static uint32_t ScaleToSpan(uint32_t bits, uint32_t span);
};

} // namespace Engine
