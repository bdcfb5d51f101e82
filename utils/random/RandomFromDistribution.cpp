/*
 * Shapes uniform draws from the engine's global generator into normal, sloped, linear and
 * power-law values, and picks indices by probability. The normal and linear draws work by
 * rejection, so the number of engine draws they use can vary from call to call. The sloped and
 * power-law draws instead invert a cumulative function with a single draw. The range methods
 * stretch a unit value over min to max, except the normal one, which redraws until the value lies
 * inside.
 */
#include "utils/random/RandomFromDistribution.h"

#include <cmath>
#include <vector>

#include "platform/random/Random.h"
#include "utils/math/OutOfRange.h"

namespace Vesk::Utils::Helpers
{

float RandomFromDistribution::RandomRangeNormalDistribution(float min, float max, ConfidenceLevel_e confidenceLevel)
{
    const auto level = static_cast<int32_t>(confidenceLevel);
    // The level indexes confidence_to_z_score below, so a cast value outside the table has to stop
    // here.
    if (level < 0 || level >= static_cast<int32_t>(confidence_to_z_score.size()))
        throw OutOfRangeError("confidenceLevel", level);
    // fmin and fmax ignore a single NaN bound, so both become the other bound and the mean
    // returned is that bound.
    const float low = std::fmin(min, max);
    const float high = std::fmax(min, max);
    const float mean = (low + high) * 0.5f;
    if (!(high > low))
        return mean; // an empty (or NaN) range: every redraw would be the same
    // Half the range equals z deviations: for 0 to 10 at _95 this is 5 / 1.959964 = 2.55. About 5
    // % of draws then fall outside and are repeated; at _60 it is about 40 %.
    const float deviation = (high - low) * 0.5f / confidence_to_z_score[static_cast<size_t>(level)];
    float value = 0.0f;
    do
        value = RandomNormalDistribution(mean, deviation);
    while (!(low <= value && value <= high));
    return value;
}

float RandomFromDistribution::RandomNormalDistribution(float mean, float std_dev)
{
    return mean + std_dev * RandomFromStandardNormalDistribution();
}

float RandomFromDistribution::RandomFromStandardNormalDistribution()
{
    float u = 0.0f;
    float v = 0.0f;
    float s = 0.0f;
    // Only points strictly inside the unit circle are kept: s = 0 would divide by zero, and s
    // above 1 has a positive logarithm, giving the root of a negative number.
    do
    {
        u = Engine::Random::Range(-1.0f, 1.0f);
        v = Engine::Random::Range(-1.0f, 1.0f);
        s = u * u + v * v;
    } while (!(s > 0.0f && s < 1.0f));
    // The point yields two independent deviates, and a coin toss keeps one. With u = 0.6, v = 0
    // and u taken, s is 0.36 and the result is 0.6 * 2.382 = 1.43.
    const float taken = Engine::Random::Range(0, 2) == 0 ? u : v;
    return taken * std::sqrt(-2.0f * std::log(s) / s);
}

float RandomFromDistribution::RandomRangeSlope(float min, float max, float skew, Direction_e direction)
{
    return min + (max - min) * RandomFromSlopedDistribution(skew, direction);
}

float RandomFromDistribution::RandomFromSlopedDistribution(float skew, Direction_e direction)
{
    // The density follows sec squared from 0 to this angle, where it reaches skew times its
    // starting value. skew must be above 1, since 1 gives an angle of 0 and a division by zero.
    // For skew 4 the angle is 1.047, and a draw of 1 gives 0.785 / 1.047 = 0.75.
    const float angle = Inverse_Sec_Sqrd(skew);
    const float draw = Engine::Random::Range(0.0f, Sec_Sqrd_CumulativeDistributionFunction(angle));
    const float x = Sec_Sqrd_InverseCumulativeDistributionFunction(draw) / angle;
    return direction == Direction_e::Left ? 1.0f - x : x;
}

float RandomFromDistribution::RandomRangeLinear(float min, float max, float slope)
{
    return min + (max - min) * RandomLinear(slope);
}

float RandomFromDistribution::RandomLinear(float slope)
{
    // Sampling handles positive slopes only; a negative one is drawn with its absolute value and
    // mirrored.
    const float x = RandomFromLinearWithPositiveSlope(std::fabs(slope));
    return slope < 0.0f ? 1.0f - x : x;
}

float RandomFromDistribution::RandomRangeExponential(float min, float max, float exponent, Direction_e direction)
{
    return min + (max - min) * RandomFromExponentialDistribution(exponent, direction);
}

float RandomFromDistribution::RandomFromExponentialDistribution(float exponent, Direction_e direction)
{
    const float e = exponent + 1.0f;
    // 1 / e is the whole area under x^exponent on 0 to 1, so the power below returns at most 1.
    // With exponent 2 and a draw of 1/6, the value is 0.5^(1/3) = 0.79.
    const float draw = Engine::Random::Range(0.0f, 1.0f / e);
    const float value = std::pow(e * draw, 1.0f / e);
    return direction == Direction_e::Left ? 1.0f - value : value;
}

int32_t RandomFromDistribution::RandomChoiceFollowingDistribution(std::span<const float> probabilities)
{
    if (probabilities.empty())
        return -1;
    std::vector<float> sums(probabilities.size());
    float total = 0.0f;
    for (size_t i = 0; i < probabilities.size(); ++i)
    {
        total += probabilities[i];
        sums[i] = total;
    }
    // Scaling by the total means the probabilities need not add up to 1. They must not be
    // negative, because the search relies on sums that never fall. For {0.2, 0.3, 0.5} the sums
    // are 0.2, 0.5 and 1, so a draw of 0.3 gives index 1.
    const float draw = Engine::Random::Range(0.0f, total);
    // Binary search as the standard list search does it: an exact match answers its index, otherwise the first
    // greater sum.
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(sums.size()) - 1;
    while (low <= high)
    {
        const int32_t middle = low + ((high - low) >> 1);
        const float sum = sums[static_cast<size_t>(middle)];
        if (sum == draw)
            return middle;
        if (sum < draw)
            low = middle + 1;
        else
            high = middle - 1;
    }
    // Past the last sum (a NaN draw) the last index is the nearest valid answer.
    return low < static_cast<int32_t>(sums.size()) ? low : static_cast<int32_t>(sums.size()) - 1;
}

float RandomFromDistribution::Inverse_Sec_Sqrd(float y) { return std::acos(1.0f / std::sqrt(y)); }

float RandomFromDistribution::Sec_Sqrd_CumulativeDistributionFunction(float x) { return std::tan(x); }

float RandomFromDistribution::Sec_Sqrd_InverseCumulativeDistributionFunction(float x) { return std::atan(x); }

float RandomFromDistribution::RandomFromLinearWithPositiveSlope(float slope)
{
    if (slope == 0.0f)
        return Engine::Random::Range(0.0f, 1.0f);
    // Lowers y so that the acceptance chance is one half at x = 0.5. For slope 0.5 the offset is
    // 0.25, and the chance rises from 0.25 at x = 0 to 0.75 at x = 1.
    const float offset = (1.0f - slope) * 0.5f;
    float x = 0.0f;
    float y = 0.0f;
    do
    {
        x = Engine::Random::Range(0.0f, 1.0f);
        y = Engine::Random::Range(0.0f, 1.0f);
        if (slope < 1.0f)
            y -= offset;
    } while (!(y <= slope * x));
    return x;
}

float RandomFromDistribution::ExponentialRightCDF(float x, float k) { return std::pow(x, k + 1.0f) / (k + 1.0f); }

float RandomFromDistribution::EponentialRightInverseCDF(float x, float k)
{
    return std::pow((k + 1.0f) * x, 1.0f / (k + 1.0f));
}

float RandomFromDistribution::ExponentialRightInverse(float y, float k) { return std::pow(y, 1.0f / k); }

} // namespace Vesk::Utils::Helpers
