#pragma once

#include <cstdint>

#include "utils/noise/ANoiseFilter.h"
#include "utils/noise/SimpleNoiseSettings.h"

namespace Vesk::NoiseGen
{

/// Octaves of noise, each mapped to 0..1, summed with falling amplitude.
class SimpleNoiseFilter : public ANoiseFilter<SimpleNoiseSettings>
{
public:
    /// A filter over `settings` (kept, not copied) with its own noise of `seed`; ArgumentNullException for
    /// missing settings.
    SimpleNoiseFilter(Engine::Ptr<SimpleNoiseSettings> settings, int32_t seed);

    /// Strength x max(0, sum over the octaves of (noise + 1) / 2 x amplitude - MinValue).
    float Evaluate(Engine::Vector3 point) override;
    /// Strength x max(0, sum of the octaves' amplitudes - MinValue).
    float MaxPossibleValue() override;
};

} // namespace Vesk::NoiseGen
