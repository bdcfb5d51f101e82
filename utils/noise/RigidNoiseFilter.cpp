#include "utils/noise/RigidNoiseFilter.h"

#include <algorithm>
#include <cmath>

namespace Vesk::NoiseGen
{

RigidNoiseFilter::RigidNoiseFilter(Engine::Ptr<RigidNoiseSettings> settings, int32_t seed)
    : ANoiseFilter(std::move(settings), seed)
{
}

float RigidNoiseFilter::Evaluate(Engine::Vector3 point)
{
    const RigidNoiseSettings& settings = *_settings;
    float sum = 0.0f;
    float frequency = settings.BaseRoughness;
    float amplitude = 1.0f;
    float weight = 1.0f;
    for (int32_t layer = 0; layer < settings.NumLayers; ++layer)
    {
        float value = 1.0f - std::fabs(_noise.Evaluate(point * frequency + settings.Center));
        value *= value;
        value *= weight;
        weight = std::clamp(value * settings.WeightMultiplier, 0.0f, 1.0f);
        sum += value * amplitude;
        frequency *= settings.Roughness;
        amplitude *= settings.Persistence;
    }
    return Scaled(sum);
}

float RigidNoiseFilter::MaxPossibleValue()
{
    const RigidNoiseSettings& settings = *_settings;
    float sum = 0.0f;
    float amplitude = 1.0f;
    float weight = 1.0f;
    for (int32_t layer = 0; layer < settings.NumLayers; ++layer)
    {
        sum += amplitude * weight;
        weight = std::clamp(weight * settings.WeightMultiplier, 0.0f, 1.0f);
        amplitude *= settings.Persistence;
    }
    return Scaled(sum);
}

} // namespace Vesk::NoiseGen
