#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector3.h"

namespace Vesk::NoiseGen
{

/// The authored settings of a layered noise filter. Filters read them live: an edit applies at once.
class ABaseNoiseSettings : public Engine::ScriptableObject
{
public:
    /// Seed of the noise permutation ("Seed").
    int32_t Seed = 1234;
    /// Final multiplier ("Strength").
    float Strength = 1.0f;
    /// Number of octaves; none when 0 or less ("NumLayers").
    int32_t NumLayers = 1;
    /// Frequency of the first octave ("BaseRoughness").
    float BaseRoughness = 1.0f;
    /// Frequency factor from one octave to the next ("Roughness").
    float Roughness = 2.0f;
    /// Amplitude factor from one octave to the next ("Persistence").
    float Persistence = 0.5f;
    /// Offset added to the scaled point ("Center").
    Engine::Vector3 Center;
    /// Subtracted from the octave sum before it is clamped at 0 ("MinValue").
    float MinValue = 0.0f;

    /// Reads the settings; a negative layer count is reported (it counts as no layers).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ABaseNoiseSettings() = default;
};

} // namespace Vesk::NoiseGen
