#pragma once

#include "utils/random/IRandom.h"

namespace Vesk::Utils::Helpers::Random
{

/// The random source over the engine's global generator: all instances share its one state.
class EngineRandom : public IRandom
{
public:
    /// Reseeds the engine's global generator.
    void InitState(int32_t seed);

    /// The engine's float in [0, 1], both ends included.
    float Next() override;
    /// The engine's integer in [0, 2) equals 1.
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
};

} // namespace Vesk::Utils::Helpers::Random
