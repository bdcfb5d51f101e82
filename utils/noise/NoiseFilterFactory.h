#pragma once

#include <cstdint>

#include "platform/object/Object.h"
#include "utils/noise/ABaseNoiseSettings.h"
#include "utils/noise/INoiseFilter.h"

namespace Vesk::NoiseGen::NoiseFilterFactory
{

/// The filter of the settings' kind seeded with their own Seed: simple settings give a simple filter, rigid
/// settings a rigid one; missing settings and settings of another kind give none.
Engine::Ptr<INoiseFilter> CreateNoiseFilter(const Engine::Ptr<ABaseNoiseSettings>& settings);
/// As above with `seed` in place of the settings' Seed.
Engine::Ptr<INoiseFilter> CreateNoiseFilter(const Engine::Ptr<ABaseNoiseSettings>& settings, int32_t seed);

} // namespace Vesk::NoiseGen::NoiseFilterFactory
