#pragma once

#include <cstdint>

#include "utils/noise/ANoiseFilter.h"
#include "utils/noise/RigidNoiseSettings.h"

namespace Vesk::NoiseGen
{

/// Octaves of ridged noise, (1 - |noise|) squared, each weighted by the value of the octave before.
class RigidNoiseFilter : public ANoiseFilter<RigidNoiseSettings>
{
public:
    /// A filter over `settings` (kept, not copied) with its own noise of `seed`; ArgumentNullException for
    /// missing settings.
    RigidNoiseFilter(Engine::Ptr<RigidNoiseSettings> settings, int32_t seed);

    /// Strength x max(0, sum of the weighted ridged octaves - MinValue).
    float Evaluate(Engine::Vector3 point) override;
    /// Strength x max(0, sum of amplitude x weight over the octaves - MinValue), the weight falling by
    /// WeightMultiplier per octave (clamped to 0..1).
    float MaxPossibleValue() override;
};

} // namespace Vesk::NoiseGen
