#pragma once

#include <optional>

#include "platform/random/Random.h"
#include "utils/random/IRandom.h"

namespace Vesk::Utils::Helpers::Random
{

/// A random source with its own stream of the engine's generator: each draw swaps its saved state in, draws and
/// swaps the global state back, so the global stream stays where it was. Main thread only.
class StandaloneEngineRandom : public IRandom
{
public:
    /// Seeded with seed when one is given; otherwise seeded from the local clock at the first draw.
    explicit StandaloneEngineRandom(std::optional<int32_t> seed = std::nullopt);

    /// Seeds the private stream.
    void InitState(int32_t seed);

    /// The engine's float in [0, 1].
    float Next() override;
    /// Its own NextInt(0, 2) equals 1.
    bool NextBool() override;
    /// The engine's integer in [0, 2147483647).
    int32_t NextInt() override;
    /// The engine's integer in [0, max).
    int32_t NextInt(int32_t max) override;
    /// The engine's integer in [min, max).
    int32_t NextInt(int32_t min, int32_t max) override;
    /// As Next.
    float NextFloat() override;
    /// The engine's float in [0, max - the smallest positive float].
    float NextFloat(float max) override;
    /// The engine's float in [min, max - the smallest positive float].
    float NextFloat(float min, float max) override;

private:
    void Prepare();
    void Restore();
    template <class Draw> auto Drawn(Draw draw);

    std::optional<Engine::RandomState> _localState;
    Engine::RandomState _cachedGlobalState;
};

} // namespace Vesk::Utils::Helpers::Random
