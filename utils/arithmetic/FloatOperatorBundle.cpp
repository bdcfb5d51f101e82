/*
 * Implements the generic arithmetic for float. Products stay in single precision unless the factor
 * is a double; then they are formed in double and narrowed at the end. Rounding, equality,
 * ordering and the span forms rely on the shared helpers.
 */
#include "utils/arithmetic/FloatOperatorBundle.h"

#include <cmath>

#include "utils/arithmetic/OperatorBundleHelpers.h"

namespace Vesk::Utils::NumericUtils
{
namespace MathHelper = Helpers::MathHelper;

float FloatOperatorBundle::Zero() const { return 0.0f; }
float FloatOperatorBundle::One() const { return 1.0f; }
float FloatOperatorBundle::Add(float a, float b) const { return a + b; }
float FloatOperatorBundle::Subtract(float a, float b) const { return a - b; }
float FloatOperatorBundle::Multiply(float a, float b) const { return a * b; }

// The rounding forms round to a whole number without passing through int, so large values keep their size.
float FloatOperatorBundle::Multiply(float a, double b, RoundingMode roundingMode) const
{
    // Rounding comes before narrowing. A product of 3.4999999999 is nearest to 3, but narrowed
    // first it would become 3.5f and could round to 4.
    return static_cast<float>(MathHelper::RoundWhole(static_cast<double>(a) * b, roundingMode));
}

float FloatOperatorBundle::Multiply(float a, float b, RoundingMode roundingMode) const
{
    return MathHelper::RoundWhole(a * b, roundingMode);
}

float FloatOperatorBundle::Multiply(float a, int32_t b, RoundingMode roundingMode) const
{
    // The int is converted first and may lose its last digits beyond 2^24: 16777217 becomes
    // 16777216.
    return MathHelper::RoundWhole(static_cast<float>(b) * a, roundingMode);
}

// The factor keeps its double precision in the product; only the result is narrowed.
float FloatOperatorBundle::Multiply(float a, double b) const { return static_cast<float>(static_cast<double>(a) * b); }

// The float-factor slot is Multiply(float, float); this stand-in is never chosen by a call.
float FloatOperatorBundle::Multiply(float a, SameTypeFactor<float> /*b*/) const { return a; }

float FloatOperatorBundle::Multiply(float a, int32_t b) const { return static_cast<float>(b) * a; }

float FloatOperatorBundle::Divide(float a, float b) const { return a / b; }
// A comparison with NaN is false and then b is returned, so Min(NaN, 1) is 1 and Min(1, NaN) is
// NaN. Equal values give b too, also for zeros of different sign. Max behaves alike.
float FloatOperatorBundle::Min(float a, float b) const { return a < b ? a : b; }
float FloatOperatorBundle::Max(float a, float b) const { return a > b ? a : b; }

float FloatOperatorBundle::Min(std::span<const float> values) const { return MinOf(values); }
float FloatOperatorBundle::Max(std::span<const float> values) const { return MaxOf(values); }

// The result has a's sign: Mod(-5.5, 2) is -1.5.
float FloatOperatorBundle::Mod(float a, float b) const { return std::fmod(a, b); }
float FloatOperatorBundle::Floor(float a) const { return std::floor(a); }
float FloatOperatorBundle::Round(float a) const { return MathHelper::Round(a, RoundingMode::Nearest); }
float FloatOperatorBundle::Ceil(float a) const { return std::ceil(a); }

bool FloatOperatorBundle::Equals(float a, float b) const { return EqualsFloating(a, b); }
int32_t FloatOperatorBundle::CompareTo(float a, float b) const { return CompareFloating(a, b); }
float FloatOperatorBundle::FromInt(int32_t val) const { return static_cast<float>(val); }
// Going back to double need not restore val: 0.1 returns as about 0.1000000015.
float FloatOperatorBundle::FromDouble(double val) const { return static_cast<float>(val); }

} // namespace Vesk::Utils::NumericUtils
