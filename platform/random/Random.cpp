/*
 * Runs one xorshift128 stream for the whole process and maps its words to floats and ints. Each
 * draw takes one step under the generator's mutex; the mapping is done afterwards on the drawn
 * word, without the lock.
 */
#include "platform/random/Random.h"

#include <mutex>

#include "platform/diagnostics/Log.h"

namespace Engine
{
namespace
{

constexpr uint32_t SEED_MULTIPLIER = 1812433253u; // Knuth's multiplier to spread one seed over four words
constexpr uint32_t UNIT_MASK = 0x7FFFFFu;

struct GlobalGenerator
{
    std::mutex Mutex;
    RandomState State = Random::StateForSeed(0);
};

GlobalGenerator& Generator()
{
    // Built on first use, which the language makes thread-safe, so static initialisers elsewhere
    // can draw too. Until InitState or SetState is called, the stream is that of seed 0.
    static GlobalGenerator generator;
    return generator;
}

uint32_t Step(RandomState& state)
{
    uint32_t t = state.s0 ^ (state.s0 << 11);
    state.s0 = state.s1;
    state.s1 = state.s2;
    state.s2 = state.s3;
    state.s3 = state.s3 ^ (state.s3 >> 19) ^ (t ^ (t >> 8));
    return state.s3;
}

uint32_t NextLocked()
{
    auto& generator = Generator();
    std::lock_guard lock(generator.Mutex);
    return Step(generator.State);
}

} // namespace

RandomState Random::StateForSeed(int seed)
{
    RandomState state;
    state.s0 = static_cast<uint32_t>(seed);
    // The + 1 keeps seed 0 from giving an all-zero state: its words begin 0, 1, 1812433254.
    state.s1 = state.s0 * SEED_MULTIPLIER + 1;
    state.s2 = state.s1 * SEED_MULTIPLIER + 1;
    state.s3 = state.s2 * SEED_MULTIPLIER + 1;
    return state;
}

void Random::InitState(int seed)
{
    auto& generator = Generator();
    std::lock_guard lock(generator.Mutex);
    generator.State = StateForSeed(seed);
}

RandomState Random::State()
{
    auto& generator = Generator();
    std::lock_guard lock(generator.Mutex);
    return generator.State;
}

void Random::SetState(const RandomState& state)
{
    // Settled before locking, so the warning is not logged while the mutex is held.
    RandomState accepted = state;
    if (state == RandomState{})
    {
        ENGINE_LOG_WARNING("[Random] An all-zero state cannot generate numbers; using the state of seed 0");
        accepted = StateForSeed(0);
    }
    auto& generator = Generator();
    std::lock_guard lock(generator.Mutex);
    generator.State = accepted;
}

uint32_t Random::NextUInt() { return NextLocked(); }

float Random::UnitFromBits(uint32_t bits)
{
    return static_cast<float>(bits & UNIT_MASK) / static_cast<float>(UNIT_MASK);
}

uint32_t Random::ScaleToSpan(uint32_t bits, uint32_t span)
{
    if (span == 0)
        return bits;
    // The product needs 64 bits. With span 10, 0x80000000 gives 5 and 0xFFFFFFFF gives 9, so the
    // span itself is never reached.
    return static_cast<uint32_t>((static_cast<uint64_t>(bits) * span) >> 32);
}

float Random::Value() { return UnitFromBits(NextLocked()); }

float Random::Range(float min, float max)
{
    const float t = Value();
    // Weighted sum rather than min + t * (max - min): exact at both ends and no overflow of max - min.
    return (1.0f - t) * min + t * max;
}

int Random::Range(int min, int max)
{
    // Returns without drawing, so equal bounds leave the stream where it was; the float overload
    // always draws.
    if (min == max)
        return min;
    const uint32_t bits = NextLocked();
    if (min < max)
    {
        // Unsigned subtraction, because max - min can overflow an int: the full int range gives
        // 4294967295.
        const uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
        return static_cast<int>(static_cast<uint32_t>(min) + ScaleToSpan(bits, span));
    }
    // Counts down from min: Range(5, 2) has span 3 and gives 5, 4 or 3.
    const uint32_t span = static_cast<uint32_t>(min) - static_cast<uint32_t>(max);
    return static_cast<int>(static_cast<uint32_t>(min) - ScaleToSpan(bits, span));
}

} // namespace Engine
