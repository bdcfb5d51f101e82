/*
 * Implements the generic arithmetic for double by handing calls to operators, standard functions
 * or the shared helpers. Float and int factors are widened to double before multiplying, and the
 * rounding forms pass the finished product to MathHelper::RoundWhole. Min and Max of two values
 * settle NaN and signed zeros before they compare, while the span forms go through MinOf and
 * MaxOf.
 */
#include "utils/arithmetic/DoubleOperatorBundle.h"

#include <cmath>
#include <limits>

#include "utils/arithmetic/OperatorBundleHelpers.h"

namespace Vesk::Utils::NumericUtils
{
namespace MathHelper = Helpers::MathHelper;

double DoubleOperatorBundle::Zero() const { return 0.0; }
double DoubleOperatorBundle::One() const { return 1.0; }
double DoubleOperatorBundle::Add(double a, double b) const { return a + b; }
double DoubleOperatorBundle::Subtract(double a, double b) const { return a - b; }
double DoubleOperatorBundle::Multiply(double a, double b) const { return a * b; }

// The rounding forms round to a whole number without passing through int, so large values keep their size.
double DoubleOperatorBundle::Multiply(double a, double b, RoundingMode roundingMode) const
{
    return MathHelper::RoundWhole(a * b, roundingMode);
}

double DoubleOperatorBundle::Multiply(double a, float b, RoundingMode roundingMode) const
{
    // Widening is exact but does not restore decimals: 0.1f takes part as about 0.1000000015, not
    // as 0.1.
    return MathHelper::RoundWhole(static_cast<double>(b) * a, roundingMode);
}

double DoubleOperatorBundle::Multiply(double a, int32_t b, RoundingMode roundingMode) const
{
    return MathHelper::RoundWhole(static_cast<double>(b) * a, roundingMode);
}

// The double-factor slot is Multiply(double, double); this stand-in is never chosen by a call.
double DoubleOperatorBundle::Multiply(double a, SameTypeFactor<double> /*b*/) const { return a; }

double DoubleOperatorBundle::Multiply(double a, float b) const { return static_cast<double>(b) * a; }
double DoubleOperatorBundle::Multiply(double a, int32_t b) const { return static_cast<double>(b) * a; }

// No test for zero: in IEEE arithmetic 1 / 0 gives infinity and 0 / 0 gives NaN.
double DoubleOperatorBundle::Divide(double a, double b) const { return a / b; }

double DoubleOperatorBundle::Min(double a, double b) const
{
    // A NaN on either side decides the result. Without this test the comparisons below would be
    // false and b would be returned, so the outcome would depend on the argument order.
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    if (a == b)
        return std::signbit(a) ? a : b; // -0 is the smaller zero
    return a < b ? a : b;
}

double DoubleOperatorBundle::Max(double a, double b) const
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    // Matters for zeros only: Max(-0.0, 0.0) finds a's sign bit set and returns b, the positive
    // zero.
    if (a == b)
        return std::signbit(a) ? b : a;
    return a > b ? a : b;
}

double DoubleOperatorBundle::Min(std::span<const double> values) const { return MinOf(values); }
double DoubleOperatorBundle::Max(std::span<const double> values) const { return MaxOf(values); }

// The quotient is truncated, so Mod(-7, 3) is -1 and Mod(7, -3) is 1; a zero divisor gives NaN.
double DoubleOperatorBundle::Mod(double a, double b) const { return std::fmod(a, b); }
double DoubleOperatorBundle::Floor(double a) const { return std::floor(a); }
// 2.5 gives 2 and 3.5 gives 4.
double DoubleOperatorBundle::Round(double a) const { return MathHelper::Round(a, RoundingMode::Nearest); }
double DoubleOperatorBundle::Ceil(double a) const { return std::ceil(a); }

bool DoubleOperatorBundle::Equals(double a, double b) const { return EqualsFloating(a, b); }
int32_t DoubleOperatorBundle::CompareTo(double a, double b) const { return CompareFloating(a, b); }
double DoubleOperatorBundle::FromInt(int32_t val) const { return static_cast<double>(val); }
double DoubleOperatorBundle::FromDouble(double val) const { return val; }

} // namespace Vesk::Utils::NumericUtils
