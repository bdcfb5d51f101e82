/*
 * Maps an authored distribution value to one draw from the engine's global generator. Uniform goes
 * straight to the engine, while the other shapes go to RandomFromDistribution with fixed
 * parameters, so changing a constant here changes the results of data already authored with that
 * value.
 */
#include "utils/random/RandomDistributionExtensions.h"

#include "platform/random/Random.h"
#include "utils/math/OutOfRange.h"
#include "utils/random/RandomFromDistribution.h"

namespace Vesk::Utils::Helpers::RandomDistributionExtensions
{

float Evaluate(RandomDistribution randomDistribution, float min, float max)
{
    using Level = RandomFromDistribution::ConfidenceLevel_e;
    using Direction = RandomFromDistribution::Direction_e;
    // The switch has no default: a number cast from data that matches no case leaves it and
    // reaches the throw.
    switch (randomDistribution)
    {
    case RandomDistribution::Uniform:
        return Engine::Random::Range(min, max);
    // The level sets how much of the bell fits the range. For 0 to 10 the deviation is 5 / 0.8416
    // = 5.94 here, but 5 / 2.5758 = 1.94 for Normal99, which gathers values near 5.
    case RandomDistribution::Normal60:
        return RandomFromDistribution::RandomRangeNormalDistribution(min, max, Level::_60);
    case RandomDistribution::Normal80:
        return RandomFromDistribution::RandomRangeNormalDistribution(min, max, Level::_80);
    case RandomDistribution::Normal90:
        // Kept as authored data expects: the 95 % level (z = 1.959964), not the 90 % one.
        return RandomFromDistribution::RandomRangeNormalDistribution(min, max, Level::_95);
    case RandomDistribution::Normal99:
        return RandomFromDistribution::RandomRangeNormalDistribution(min, max, Level::_99);
    // The sign picks the end and the size the steepness: at 0.5 the favoured end is three times as
    // dense as the other, at 1 the density falls to zero at the far end.
    case RandomDistribution::LinearLeft50:
        return RandomFromDistribution::RandomRangeLinear(min, max, -0.5f);
    case RandomDistribution::LinearLeft100:
        return RandomFromDistribution::RandomRangeLinear(min, max, -1.0f);
    case RandomDistribution::LinearRight50:
        return RandomFromDistribution::RandomRangeLinear(min, max, 0.5f);
    case RandomDistribution::LinearRight100:
        return RandomFromDistribution::RandomRangeLinear(min, max, 1.0f);
    // A larger exponent crowds values closer to the end: the median of a 0 to 1 range is about
    // 0.21 here and 0.11 for ExpoLeft5.
    case RandomDistribution::ExpoLeft2:
        return RandomFromDistribution::RandomRangeExponential(min, max, 2.0f, Direction::Left);
    case RandomDistribution::ExpoLeft5:
        return RandomFromDistribution::RandomRangeExponential(min, max, 5.0f, Direction::Left);
    case RandomDistribution::ExpoRight2:
        return RandomFromDistribution::RandomRangeExponential(min, max, 2.0f, Direction::Right);
    case RandomDistribution::ExpoRight5:
        return RandomFromDistribution::RandomRangeExponential(min, max, 5.0f, Direction::Right);
    }
    throw OutOfRangeError("randomDistribution", static_cast<int32_t>(randomDistribution));
}

} // namespace Vesk::Utils::Helpers::RandomDistributionExtensions
