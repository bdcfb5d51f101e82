/*
 * Both overloads go to the factory on each call; no filter is cached here, so callers should keep
 * the one they get.
 */
#include "utils/noise/NoiseLayer.h"

#include "utils/noise/NoiseFilterFactory.h"

namespace Vesk::NoiseGen
{

Engine::Ptr<INoiseFilter> NoiseLayer::GetNoiseFilter() const
{
    return NoiseFilterFactory::CreateNoiseFilter(NoiseSettings);
}

Engine::Ptr<INoiseFilter> NoiseLayer::GetNoiseFilter(int32_t seed) const
{
    return NoiseFilterFactory::CreateNoiseFilter(NoiseSettings, seed);
}

} // namespace Vesk::NoiseGen
