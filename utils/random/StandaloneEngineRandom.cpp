/*
 * Gives each object a private stream of the engine's one global generator by swapping states
 * around every draw. Prepare saves the global state and installs the private one; Restore does the
 * reverse, and the two must run as a pair.
 */
#include "utils/random/StandaloneEngineRandom.h"

#include <chrono>

#include "platform/runtime/Clock.h"
#include "utils/random/EngineRandom.h"

namespace Vesk::Utils::Helpers::Random
{
namespace
{
// Ticks (100 ns) from 0001-01-01 to 1970-01-01.
constexpr int64_t TICKS_AT_UNIX_EPOCH = 621'355'968'000'000'000;

// The local time's tick count, truncated to 32 bits.
int32_t LocalTickSeed()
{
    const auto& clock = Engine::Clock::Current();
    const auto local = clock.Now().time_since_epoch() + clock.LocalUtcOffset();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(local).count() / 100 + TICKS_AT_UNIX_EPOCH;
    // Keeps the low 32 bits, the fastest-changing part of the tick count.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
}
} // namespace

StandaloneEngineRandom::StandaloneEngineRandom(std::optional<int32_t> seed)
{
    if (seed)
        InitState(*seed);
}

void StandaloneEngineRandom::InitState(int32_t seed)
{
    // Saved before seeding, because Restore puts this copy back after taking the freshly seeded
    // state as the private one.
    _cachedGlobalState = Engine::Random::State();
    Engine::Random::InitState(seed);
    Restore();
}

void StandaloneEngineRandom::Prepare()
{
    _cachedGlobalState = Engine::Random::State();
    // Without a seed, the first draw reseeds the engine here; the global state is already saved,
    // so other users of it see no change.
    if (!_localState)
    {
        Engine::Random::InitState(LocalTickSeed());
        _localState = Engine::Random::State();
    }
    Engine::Random::SetState(*_localState);
}

void StandaloneEngineRandom::Restore()
{
    _localState = Engine::Random::State();
    Engine::Random::SetState(_cachedGlobalState);
}

// Holds the value while Restore runs. Calls must not nest: an inner Prepare would overwrite the
// saved global state with the private one.
template <class Draw> auto StandaloneEngineRandom::Drawn(Draw draw)
{
    Prepare();
    const auto value = draw();
    Restore();
    return value;
}

// Each draw is EngineRandom's draw, made while the private stream is swapped in.
float StandaloneEngineRandom::Next()
{
    return Drawn([] { return EngineRandom().Next(); });
}

// NextInt does the swap itself, so this is not wrapped in Drawn.
bool StandaloneEngineRandom::NextBool() { return NextInt(0, 2) == 1; }

int32_t StandaloneEngineRandom::NextInt()
{
    return Drawn([] { return EngineRandom().NextInt(); });
}

int32_t StandaloneEngineRandom::NextInt(int32_t max)
{
    return Drawn([max] { return EngineRandom().NextInt(max); });
}

int32_t StandaloneEngineRandom::NextInt(int32_t min, int32_t max)
{
    return Drawn([min, max] { return EngineRandom().NextInt(min, max); });
}

float StandaloneEngineRandom::NextFloat() { return Next(); }

float StandaloneEngineRandom::NextFloat(float max)
{
    return Drawn([max] { return EngineRandom().NextFloat(max); });
}

float StandaloneEngineRandom::NextFloat(float min, float max)
{
    return Drawn([min, max] { return EngineRandom().NextFloat(min, max); });
}

} // namespace Vesk::Utils::Helpers::Random
