#include "utils/noise/SimpleNoiseFilter.h"

#include <algorithm>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::NoiseGen
{

SimpleNoiseFilter::SimpleNoiseFilter(Engine::Ptr<SimpleNoiseSettings> settings, int32_t seed)
    : _settings(std::move(settings)), _noise(seed)
{
    if (!_settings)
        throw Engine::ArgumentNullException("Value cannot be null.", "settings");
}

float SimpleNoiseFilter::Evaluate(Engine::Vector3 point)
{
    const SimpleNoiseSettings& settings = *_settings;
    float sum = 0.0f;
    float frequency = settings.BaseRoughness;
    float amplitude = 1.0f;
    for (int32_t layer = 0; layer < settings.NumLayers; ++layer)
    {
        const float value = _noise.Evaluate(point * frequency + settings.Center);
        sum += (value + 1.0f) * 0.5f * amplitude;
        frequency *= settings.Roughness;
        amplitude *= settings.Persistence;
    }
    return settings.Strength * std::max(0.0f, sum - settings.MinValue);
}

float SimpleNoiseFilter::MaxPossibleValue()
{
    const SimpleNoiseSettings& settings = *_settings;
    float sum = 0.0f;
    float amplitude = 1.0f;
    for (int32_t layer = 0; layer < settings.NumLayers; ++layer)
    {
        sum += amplitude;
        amplitude *= settings.Persistence;
    }
    return settings.Strength * std::max(0.0f, sum - settings.MinValue);
}

} // namespace Vesk::NoiseGen
