/*
 * Both methods run a lambda over the octaves that carries a weight from one call to the next, then
 * scale the sum.
 */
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
    // Each octave's ridge weights the next one.
    float weight = 1.0f;
    const float multiplier = _settings->WeightMultiplier;
    return Scaled(SumOctaves(point, [&weight, multiplier](float noise, float amplitude) {
        float value = 1.0f - std::fabs(noise);
        value *= value;
        value *= weight;
        // Taken before the amplitude is applied: with a multiplier of 0.8, a first noise of 0.5
        // gives 0.25 and a next weight of 0.2.
        weight = std::clamp(value * multiplier, 0.0f, 1.0f);
        return value * amplitude;
    }));
}

float RigidNoiseFilter::MaxPossibleValue()
{
    float weight = 1.0f;
    const float multiplier = _settings->WeightMultiplier;
    return Scaled(SumAmplitudes([&weight, multiplier](float amplitude) {
        const float value = amplitude * weight;
        // The bound takes each ridge at its peak of 1, so only the multiplier lowers the weight.
        weight = std::clamp(weight * multiplier, 0.0f, 1.0f);
        return value;
    }));
}

} // namespace Vesk::NoiseGen
