/*
 * Picks the filter class from the runtime type of the settings; the overload without a seed passes
 * on the settings' own Seed.
 */
#include "utils/noise/NoiseFilterFactory.h"

#include "utils/noise/RigidNoiseFilter.h"
#include "utils/noise/SimpleNoiseFilter.h"

namespace Vesk::NoiseGen::NoiseFilterFactory
{

Engine::Ptr<INoiseFilter> CreateNoiseFilter(const Engine::Ptr<ABaseNoiseSettings>& settings)
{
    // Seed is read through the pointer, so null has to be ruled out first.
    return settings ? CreateNoiseFilter(settings, settings->Seed) : nullptr;
}

Engine::Ptr<INoiseFilter> CreateNoiseFilter(const Engine::Ptr<ABaseNoiseSettings>& settings, int32_t seed)
{
    // A null pointer casts to null, so missing settings fall through both casts to the last
    // return.
    if (auto simple = std::dynamic_pointer_cast<SimpleNoiseSettings>(settings))
        return Engine::MakeObject<SimpleNoiseFilter>(std::move(simple), seed);
    if (auto rigid = std::dynamic_pointer_cast<RigidNoiseSettings>(settings))
        return Engine::MakeObject<RigidNoiseFilter>(std::move(rigid), seed);
    return nullptr;
}

} // namespace Vesk::NoiseGen::NoiseFilterFactory
