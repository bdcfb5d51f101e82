#pragma once

#include <cstdint>

#include "platform/object/Object.h"
#include "utils/noise/ABaseNoiseSettings.h"
#include "utils/noise/INoiseFilter.h"

namespace Vesk::NoiseGen
{

/// One layer of a noise stack. The two flags are for the stack's consumer, which combines the layers.
struct NoiseLayer
{
    /// Whether the layer takes part ("Enabled").
    bool Enabled = true;
    /// Whether the consumer masks the layer with the first one ("UseFirstLayerAsMask").
    bool UseFirstLayerAsMask = false;
    /// The layer's settings ("NoiseSettings").
    Engine::Ptr<ABaseNoiseSettings> NoiseSettings;

    /// The settings' filter, or none without settings.
    Engine::Ptr<INoiseFilter> GetNoiseFilter() const;
    /// The settings' filter seeded with `seed`, or none without settings.
    Engine::Ptr<INoiseFilter> GetNoiseFilter(int32_t seed) const;
};

} // namespace Vesk::NoiseGen
