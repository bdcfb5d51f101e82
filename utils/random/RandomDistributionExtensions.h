#pragma once

#include "utils/random/RandomDistribution.h"

namespace Vesk::Utils::Helpers
{

namespace RandomDistributionExtensions
{

/// A value of [min, max] drawn with the distribution; an unknown value throws ArgumentOutOfRangeException
/// naming "randomDistribution".
float Evaluate(RandomDistribution randomDistribution, float min, float max);

} // namespace RandomDistributionExtensions

} // namespace Vesk::Utils::Helpers
