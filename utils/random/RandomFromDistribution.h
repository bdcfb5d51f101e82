#pragma once

// Draws from non-uniform distributions on the engine's global generator (its float ranges include both ends).

#include <array>
#include <cstdint>
#include <span>

namespace Vesk::Utils::Helpers
{

class RandomFromDistribution
{
public:
    RandomFromDistribution() = delete;

    /// Two-sided confidence levels of the normal ranges.
    enum class ConfidenceLevel_e : int32_t
    {
        _60 = 0,
        _80 = 1,
        _90 = 2,
        _95 = 3,
        _98 = 4,
        _99 = 5,
        _998 = 6,
        _999 = 7,
    };

    /// Which end of the range a skewed distribution leans to.
    enum class Direction_e : int32_t
    {
        Right = 0,
        Left = 1,
    };

    /// The standard-normal quantiles of the confidence levels, indexed by ConfidenceLevel_e.
    static constexpr std::array<float, 8> confidence_to_z_score = {0.8416212f, 1.281552f, 1.644854f, 1.959964f,
                                                                   2.326348f,  2.575829f, 3.090232f, 3.290527f};

    /// A normal draw inside the range (bounds in either order), the range spanning the level's two-sided interval.
    static float RandomRangeNormalDistribution(float min, float max, ConfidenceLevel_e confidenceLevel);
    /// mean + std_dev * a standard-normal draw.
    static float RandomNormalDistribution(float mean, float std_dev);
    /// A standard-normal draw (polar method).
    static float RandomFromStandardNormalDistribution();
    /// min + (max - min) * RandomFromSlopedDistribution(skew, direction).
    static float RandomRangeSlope(float min, float max, float skew, Direction_e direction);
    /// A value in [0, 1] with density rising toward the right end (or the left one).
    static float RandomFromSlopedDistribution(float skew, Direction_e direction);
    /// min + (max - min) * RandomLinear(slope).
    static float RandomRangeLinear(float min, float max, float slope);
    /// A value in [0, 1] with a linear density of the slope (a negative slope leans left).
    static float RandomLinear(float slope);
    /// min + (max - min) * RandomFromExponentialDistribution(exponent, direction).
    static float RandomRangeExponential(float min, float max, float exponent, Direction_e direction);
    /// A value in [0, 1] with density x^exponent (mirrored for Left).
    static float RandomFromExponentialDistribution(float exponent, Direction_e direction);
    /// An index drawn with the given probabilities; -1 for an empty list.
    static int32_t RandomChoiceFollowingDistribution(std::span<const float> probabilities);

private:
    static float Inverse_Sec_Sqrd(float y);
    static float Sec_Sqrd_CumulativeDistributionFunction(float x);
    static float Sec_Sqrd_InverseCumulativeDistributionFunction(float x);
    static float RandomFromLinearWithPositiveSlope(float slope);
    static float ExponentialRightCDF(float x, float k);
    static float EponentialRightInverseCDF(float x, float k);
    static float ExponentialRightInverse(float y, float k);
};

} // namespace Vesk::Utils::Helpers
