/*
 * Rounds floating-point values to whole numbers or decimal places: the decimal forms check the
 * digit count, scale by a power of ten, round to a whole number and divide back, while the float
 * forms go through double.
 */
#include "platform/text/Rounding.h"

#include <cmath>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{
namespace
{
// Each of these powers is exact in a double, so the scale factor adds no error of its own.
constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double PowerOfTenForDigits(int digits)
{
    if (digits < 0 || digits > 15)
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive.", "digits");
    return POWERS_OF_TEN[digits];
}
} // namespace

double RoundToEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // Halving a tie leaves a fraction of .25 or .75, never another tie: 2.5 becomes 1.25, rounds
    // to 1 and doubles to 2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value * 0.5); // exact tie: the even one of the two neighbours
    return std::round(value);
}

float RoundToEven(float value) { return static_cast<float>(RoundToEven(static_cast<double>(value))); }

double RoundToEven(double value, int digits)
{
    const double power = PowerOfTenForDigits(digits);
    // The negated test also catches NaN, which fails every comparison.
    if (!(std::fabs(value) < ROUND_DIGITS_LIMIT))
        return value;
    return RoundToEven(value * power) / power;
}

double RoundHalfAwayFromZero(double value)
{
    if (!std::isfinite(value))
        return value;
    return std::round(value);
}

float RoundHalfAwayFromZero(float value)
{
    return static_cast<float>(RoundHalfAwayFromZero(static_cast<double>(value)));
}

double RoundHalfAwayFromZero(double value, int digits)
{
    const double power = PowerOfTenForDigits(digits);
    if (!(std::fabs(value) < ROUND_DIGITS_LIMIT))
        return value;
    return std::round(value * power) / power;
}

} // namespace Engine
