#pragma once

#include "utils/noise/ABaseNoiseSettings.h"

namespace Vesk::NoiseGen
{

/// The settings of a simple fractal filter: octaves of noise mapped to 0..1 and summed.
class SimpleNoiseSettings : public ABaseNoiseSettings
{
};

} // namespace Vesk::NoiseGen
