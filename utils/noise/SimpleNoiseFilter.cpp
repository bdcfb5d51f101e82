#include "utils/noise/SimpleNoiseFilter.h"

namespace Vesk::NoiseGen
{

SimpleNoiseFilter::SimpleNoiseFilter(Engine::Ptr<SimpleNoiseSettings> settings, int32_t seed)
    : ANoiseFilter(std::move(settings), seed)
{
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
    return Scaled(sum);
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
    return Scaled(sum);
}

} // namespace Vesk::NoiseGen
