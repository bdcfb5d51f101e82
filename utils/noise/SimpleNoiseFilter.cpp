/*
 * Each method gives the base class's summing helper a lambda for one octave and scales the total.
 */
#include "utils/noise/SimpleNoiseFilter.h"

namespace Vesk::NoiseGen
{

SimpleNoiseFilter::SimpleNoiseFilter(Engine::Ptr<SimpleNoiseSettings> settings, int32_t seed)
    : ANoiseFilter(std::move(settings), seed)
{
}

float SimpleNoiseFilter::Evaluate(Engine::Vector3 point)
{
    // Noise of -1 adds nothing, 0 adds half the amplitude and 1 all of it.
    return Scaled(SumOctaves(point, [](float noise, float amplitude) { return (noise + 1.0f) * 0.5f * amplitude; }));
}

float SimpleNoiseFilter::MaxPossibleValue()
{
    return Scaled(SumAmplitudes([](float amplitude) { return amplitude; }));
}

} // namespace Vesk::NoiseGen
