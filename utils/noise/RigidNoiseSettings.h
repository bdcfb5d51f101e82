#pragma once

#include "utils/noise/ABaseNoiseSettings.h"

namespace Vesk::NoiseGen
{

/// The settings of a rigid (ridged) filter: sharp crests, each octave weighted by the one before.
class RigidNoiseSettings : public ABaseNoiseSettings
{
public:
    /// How strongly an octave's value weights the next octave ("WeightMultiplier").
    float WeightMultiplier = 0.8f;

    /// Reads the base settings and "WeightMultiplier".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Vesk::NoiseGen
