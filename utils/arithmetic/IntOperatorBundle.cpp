/*
 * Implements the generic arithmetic for int32_t, where results that do not fit need a rule. Sums,
 * differences and products of ints wrap. Products with a double or float factor are formed in
 * floating point and then converted back to int, through CheckedWhole for the rounding forms.
 * Divide and Mod handle the divisors 0 and -1 before using the built-in operators, which are
 * undefined for 0 and for the minimum value with -1.
 */
#include "utils/arithmetic/IntOperatorBundle.h"

#include <cmath>
#include <limits>

#include "platform/text/IntegerMath.h"
#include "platform/text/NumericConversion.h"
#include "utils/arithmetic/OperatorBundleHelpers.h"

namespace Vesk::Utils::NumericUtils
{
namespace MathHelper = Helpers::MathHelper;
namespace
{
constexpr const char* INT32_OVERFLOW_MESSAGE = "Value was either too large or too small for an Int32.";

// A whole float or double as int, or OverflowException: a product beyond the int range is never changed silently.
template <class F> int32_t CheckedWhole(F whole)
{
    int32_t result = 0;
    if (!Engine::TryCheckedConvert(whole, result))
        throw Engine::OverflowException(INT32_OVERFLOW_MESSAGE);
    return result;
}

// Through single precision and back; values beyond the int range after the trip (2^31) saturate.
template <class Rounder> int32_t ThroughFloat(int32_t a, Rounder round)
{
    // 16777217 has no float of its own and returns as 16777216. 2147483647 becomes 2147483648.0f,
    // which the cast brings back to 2147483647.
    return Engine::SaturatingCast<int32_t>(round(static_cast<float>(a)));
}
} // namespace

int32_t IntOperatorBundle::Zero() const { return 0; }
int32_t IntOperatorBundle::One() const { return 1; }
int32_t IntOperatorBundle::Add(int32_t a, int32_t b) const { return Engine::WrappingAdd(a, b); }
int32_t IntOperatorBundle::Subtract(int32_t a, int32_t b) const { return Engine::WrappingSub(a, b); }
int32_t IntOperatorBundle::Multiply(int32_t a, int32_t b) const { return Engine::WrappingMul(a, b); }

int32_t IntOperatorBundle::Multiply(int32_t a, double b, RoundingMode roundingMode) const
{
    // A double holds any int32_t exactly, so a enters the product unchanged: 3 * 2.5 is 7.5, which
    // the mode takes to 7 or 8.
    return CheckedWhole(MathHelper::RoundWhole(static_cast<double>(a) * b, roundingMode));
}

int32_t IntOperatorBundle::Multiply(int32_t a, float b, RoundingMode roundingMode) const
{
    // Multiplies in single precision, so a large a may change first: 16777217 times 1.0f gives
    // 16777216, while the double factor 1.0 gives 16777217.
    return CheckedWhole(MathHelper::RoundWhole(static_cast<float>(a) * b, roundingMode));
}

int32_t IntOperatorBundle::Multiply(int32_t a, int32_t b, RoundingMode /*roundingMode*/) const
{
    // A product of ints is already whole. It wraps instead of throwing, so 65536 * 65536 gives 0.
    return Engine::WrappingMul(a, b);
}

int32_t IntOperatorBundle::Multiply(int32_t a, double b) const
{
    return MathHelper::ConvertToInt32(static_cast<double>(a) * b);
}

int32_t IntOperatorBundle::Multiply(int32_t a, float b) const
{
    // The inner casts keep the product in single precision; widening it afterwards is exact.
    return MathHelper::ConvertToInt32(static_cast<double>(static_cast<float>(a) * b));
}

// The int-factor slot is Multiply(int, int); this stand-in is never chosen by a call.
int32_t IntOperatorBundle::Multiply(int32_t a, SameTypeFactor<int32_t> /*b*/) const { return a; }

int32_t IntOperatorBundle::Divide(int32_t a, int32_t b) const
{
    if (b == 0)
        return 0;
    if (b == -1)
        return Engine::WrappingNeg(a); // the minimum value divided by -1 wraps to itself
    return a / b;
}

int32_t IntOperatorBundle::Min(int32_t a, int32_t b) const { return a < b ? a : b; }
int32_t IntOperatorBundle::Max(int32_t a, int32_t b) const { return a > b ? a : b; }

int32_t IntOperatorBundle::Min(std::span<const int32_t> values) const { return MinOf(values); }
int32_t IntOperatorBundle::Max(std::span<const int32_t> values) const { return MaxOf(values); }

int32_t IntOperatorBundle::Mod(int32_t a, int32_t b) const
{
    // Matches Divide, which gives 0 here: quotient * b + remainder is still a.
    if (b == 0)
        return a;
    // Nothing remains after dividing by -1, and the built-in operator is undefined for the minimum
    // value, whose quotient does not fit.
    if (b == -1)
        return 0;
    return a % b;
}

int32_t IntOperatorBundle::Floor(int32_t a) const
{
    // An int converts to a float that is already whole, so the floor itself changes nothing; a
    // difference from a comes from the conversion.
    return ThroughFloat(a, [](float value) { return std::floor(value); });
}

int32_t IntOperatorBundle::Round(int32_t a) const
{
    return ThroughFloat(a, [](float value) { return MathHelper::Round(value, RoundingMode::Nearest); });
}

int32_t IntOperatorBundle::Ceil(int32_t a) const
{
    return ThroughFloat(a, [](float value) { return std::ceil(value); });
}

bool IntOperatorBundle::Equals(int32_t a, int32_t b) const { return a == b; }
// Compares rather than returning a - b, which could overflow and flip the sign.
int32_t IntOperatorBundle::CompareTo(int32_t a, int32_t b) const { return a < b ? -1 : (a > b ? 1 : 0); }
int32_t IntOperatorBundle::FromInt(int32_t val) const { return val; }
// 2.5 gives 2 and 3.5 gives 4.
int32_t IntOperatorBundle::FromDouble(double val) const { return MathHelper::RoundToInt(val, RoundingMode::Nearest); }

} // namespace Vesk::Utils::NumericUtils
