/*
 * Supplies number helpers for clamping, modulo, angle ranges, vectors and rounding. Rounding by
 * mode goes through RoundByMode, apart from the float RoundWhole, which truncates for None.
 * Integer results end differently by type: a float that does not fit an int32 becomes the minimum
 * value, while a double throws OverflowException. The functions share no state, so they can be
 * called in any order.
 */
#include "utils/math/MathHelper.h"

#include <bit>
#include <cmath>
#include <limits>

#include "platform/diagnostics/Exceptions.h"
#include "platform/text/NumericConversion.h"
#include "platform/text/Rounding.h"
#include "utils/math/OutOfRange.h"

namespace Vesk::Utils::Helpers::MathHelper
{
namespace
{
constexpr const char* INT32_OVERFLOW_MESSAGE = "Value was either too large or too small for an Int32.";
constexpr const char* DIVIDE_BY_ZERO_MESSAGE = "Attempted to divide by zero.";

// The unchecked float-to-int cast of the original platform: anything unrepresentable becomes int.MinValue.
int32_t UncheckedTruncate(float value)
{
    int32_t result = 0;
    if (!Engine::TryCheckedConvert(value, result))
        return std::numeric_limits<int32_t>::min();
    return result;
}

// The one body of the int, float and double Limit.
template <class T> T LimitOf(T value, T min, T max)
{
    // The lower bound is tested first, so it wins when min lies above max and the value is below
    // both. NaN fails both comparisons and comes back unchanged.
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

// The one body of the float and double Round by mode; std::floor and RoundToEven keep F's precision.
template <class F> F RoundByMode(F value, RoundingMode roundingMode)
{
    switch (roundingMode)
    {
    case RoundingMode::Floor:
        return std::floor(value);
    case RoundingMode::Nearest:
        return Engine::RoundToEven(value);
    case RoundingMode::Ceil:
        return std::ceil(value);
    case RoundingMode::None:
        return value;
    }
    throw OutOfRangeError("roundingMode", static_cast<int32_t>(roundingMode));
}

// Decimal-place rounding with the power of ten computed in F.
template <class F> F RoundToDigits(F value, int32_t digits, RoundingMode roundingMode)
{
    // 1.25 to one digit with Nearest: 1.25 * 10 = 12.5, to even 12, divided by 10 gives 1.2.
    // Negative digits round to the left of the decimal point.
    const F power = std::pow(F{10}, static_cast<F>(digits));
    return RoundByMode(value * power, roundingMode) / power;
}
} // namespace

int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

float Saturate(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

int32_t Limit(int32_t value, int32_t min, int32_t max) { return LimitOf(value, min, max); }
float Limit(float value, float min, float max) { return LimitOf(value, min, max); }
double Limit(double value, double min, double max) { return LimitOf(value, min, max); }

bool IsInRange(int32_t i, int32_t min, int32_t max) { return min <= i && i <= max; }
bool IsInRange(float i, float min, float max) { return min <= i && i <= max; }

// The bounds themselves are not outside. NaN gives false here and in IsInRange too, so the two are
// not exact opposites.
bool IsOutsideLimit(float value, float min, float max) { return value > max || value < min; }

// The comparison is strict: a difference equal to epsilon gives false, and with epsilon 0 even
// equal values do.
bool Approximately(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }
bool IsSignificantlyLarger(float a, float b, float significance) { return a - b > significance; }
bool IsSignificantlySmaller(float a, float b, float significance) { return a - b < -significance; }

int64_t PositiveModulo(int64_t x, int64_t m)
{
    if (m == 0)
        throw Engine::DivideByZeroException(DIVIDE_BY_ZERO_MESSAGE);
    if (m == -1)
        return 0; // also keeps the minimum value % -1 defined
    const int64_t remainder = x % m;
    // For a positive m the result lies in 0 to m - 1: -7 modulo 3 leaves the remainder -1, and
    // adding 3 gives 2.
    return remainder < 0 ? remainder + m : remainder;
}

int32_t PositiveModulo(int32_t x, int32_t m)
{
    return static_cast<int32_t>(PositiveModulo(static_cast<int64_t>(x), static_cast<int64_t>(m)));
}

float PositiveModulo(float x, float m)
{
    // fmod takes the sign of x, so a remainder whose sign differs from m is moved by one m: -1
    // modulo 360 gives 359, 1 modulo -360 gives -359. An m of 0 gives NaN.
    const float remainder = std::fmod(x, m);
    if (remainder != 0.0f && ((remainder < 0.0f) != (m < 0.0f)))
        return remainder + m;
    return remainder;
}

float LimitAngle(float value, float min, float max)
{
    if (min < max)
        return Limit(value, min, max);
    // With min above max the range runs through 0. For 300 to 60, the values 350 and 20 are
    // returned as they are; others go to a bound, split at the midpoint 180: 200 gives 300 and 100
    // gives 60.
    if (min > max)
    {
        if (value > min || value < max)
            return value;
        return value > (min + max) / 2.0f ? min : max;
    }
    return min;
}

bool IsOutsideAngle(float value, float min, float max)
{
    if (min < max)
        return value < min || value > max;
    // For 300 to 60, the values 350 and 20 are inside and 100 is outside.
    if (min > max)
        return !(value > min || value < max);
    return true;
}

// For degrees from -180 to 180 this gives an angle counted the other way round: -90 gives 90, 90
// gives 270, and 0 gives 360.
float Atan2Normalize(float value) { return value < 0.0f ? -value : 360.0f - value; }

// A power of two has a single bit set: 8 is 1000 and passes, 12 is 1100 and fails, and 0 has none.
bool IsPowerOfTwo(int32_t value) { return std::popcount(static_cast<uint32_t>(value)) == 1; }

Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float delta)
{
    // delta is not clamped, so 1.5 goes half the way again beyond the target.
    return {from.x + (to.x - from.x) * delta, from.y + (to.y - from.y) * delta, from.z + (to.z - from.z) * delta};
}

Engine::Vector3 SetVectorLength(Engine::Vector3 vector, float size)
{
    const float length = vector.magnitude();
    // A vector this short has no usable direction, so the result is zero instead of a division by
    // almost nothing. A negative size reverses the direction.
    if (length > 1e-5f)
        return Engine::Vector3(vector.x / length, vector.y / length, vector.z / length) * size;
    return Engine::Vector3::zero();
}

bool LinePlaneIntersection(Engine::Vector3& intersection, Engine::Vector3 linePoint, Engine::Vector3 lineVec,
                           Engine::Vector3 planeNormal, Engine::Vector3 planePoint)
{
    intersection = Engine::Vector3::zero();
    const float denominator = Engine::Vector3::Dot(lineVec, planeNormal);
    // The line runs parallel to the plane or lies in it, so there is no single point to return.
    if (denominator == 0.0f)
        return false;
    // For a lineVec of length 1 this is the signed distance along the line. It is negative when
    // the plane lies behind linePoint, and SetVectorLength then steps backwards.
    const float distance = Engine::Vector3::Dot(planePoint - linePoint, planeNormal) / denominator;
    intersection = linePoint + SetVectorLength(lineVec, distance);
    return true;
}

int32_t RoundToNearest(int32_t i, int32_t nearest)
{
    if (nearest < 1 || nearest % 10 != 0)
        throw Engine::ArgumentOutOfRangeException("Must round to a positive multiple of 10", "nearest");
    // Floor division keeps "halves upward" on both sides of zero; truncation would send -14 to 0.
    const int64_t shifted = static_cast<int64_t>(i) + nearest / 2;
    // -14 to the nearest 10: shifted is -9, the division gives 0 with a remainder, so the quotient
    // drops to -1 and the result is -10. -15 shifts to exactly -10 and also gives -10.
    int64_t quotient = shifted / nearest;
    if (shifted % nearest != 0 && shifted < 0)
        --quotient;
    const int64_t result = quotient * nearest;
    // Rounding up can leave the int32 range even though the input was in it: 2147483647 to the
    // nearest 10 is 2147483650.
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max())
        throw Engine::OverflowException(INT32_OVERFLOW_MESSAGE);
    return static_cast<int32_t>(result);
}

double RoundToXLeadingDigits(double origValue, int32_t leadingDigits, RoundingMode decimalDigitsRoundingMode)
{
    // Checked first because the mode is used only below 10; for larger numbers a bad mode would go
    // unnoticed.
    ValidateRoundingMode(decimalDigitsRoundingMode);
    if (std::fabs(origValue) < 10.0)
        return Round(origValue, decimalDigitsRoundingMode);
    // 12345 with 2 leading digits: 5 - 2 = 3 steps, 12.345 rounds to 12, and scaling back gives
    // 12000. With a shift of 0 or less the loops do not run and the value is just rounded to a
    // whole number.
    const int32_t shift = CountDigits(origValue) - leadingDigits;
    double value = origValue;
    for (int32_t step = 0; step < shift; ++step)
        value /= 10.0;
    value = Engine::RoundHalfAwayFromZero(value);
    for (int32_t step = 0; step < shift; ++step)
        value *= 10.0;
    return value;
}

int32_t CountDigits(double x)
{
    if (x == 0.0)
        return 1; // log10(0) is minus infinity
    // 999 has a logarithm just below 3 and gives 3 digits, 1000 gives 4. Below 1 the count drops
    // to 0 or less: 0.5 gives 0.
    return Engine::SaturatingCast<int32_t>(std::floor(std::log10(std::fabs(x)) + 1.0));
}

float Average(std::span<const float> values)
{
    float sum = 0.0f;
    for (float value : values)
        sum += value;
    // An empty span divides 0 by 0 and gives NaN.
    return sum / static_cast<float>(values.size());
}

void ValidateRoundingMode(RoundingMode roundingMode)
{
    const auto value = static_cast<int32_t>(roundingMode);
    // A mode added beyond 3 has to be admitted here and handled in RoundByMode.
    if (value < 0 || value > 3)
        throw OutOfRangeError("roundingMode", value);
}

double Round(double value, RoundingMode roundingMode) { return RoundByMode(value, roundingMode); }
float Round(float value, RoundingMode roundingMode) { return RoundByMode(value, roundingMode); }

double Round(double value, int32_t digits, RoundingMode roundingMode)
{
    return RoundToDigits(value, digits, roundingMode);
}

float Round(float value, int32_t digits, RoundingMode roundingMode)
{
    return RoundToDigits(value, digits, roundingMode);
}

float RoundWhole(float value, RoundingMode roundingMode)
{
    // None drops the fraction here, so 2.7 gives 2, while the double version gives 3.
    if (roundingMode == RoundingMode::None)
        return std::trunc(value);
    return Round(value, roundingMode);
}

// The outer rounding matters only for None; the other modes already give whole numbers.
double RoundWhole(double value, RoundingMode roundingMode) { return Engine::RoundToEven(Round(value, roundingMode)); }

int32_t RoundToInt(float value, RoundingMode roundingMode)
{
    return UncheckedTruncate(RoundWhole(value, roundingMode));
}

int32_t ConvertToInt32(double value)
{
    // Rounding comes before the range check, so 2147483647.4 still fits, while 2147483647.5 goes
    // to 2147483648 and throws.
    const double rounded = Engine::RoundToEven(value);
    int32_t result = 0;
    if (!Engine::TryCheckedConvert(rounded, result))
        throw Engine::OverflowException(INT32_OVERFLOW_MESSAGE);
    return result;
}

int32_t RoundToInt(double value, RoundingMode roundingMode) { return ConvertToInt32(Round(value, roundingMode)); }

int32_t MultiplyAndRound(int32_t value, float byValue, RoundingMode roundingMode)
{
    // A float holds whole numbers exactly only up to 16777216, so a larger value may be rounded
    // before the multiplication: 16777217 becomes 16777216.
    return RoundToInt(static_cast<float>(value) * byValue, roundingMode);
}

// The bits are reinterpreted, not converted: 0x3F800000 gives 1.0.
float AsFloat(int32_t bits) { return std::bit_cast<float>(bits); }
float AsFloat(uint32_t bits) { return std::bit_cast<float>(bits); }
double AsDouble(int64_t bits) { return std::bit_cast<double>(bits); }
double AsDouble(uint64_t bits) { return std::bit_cast<double>(bits); }

} // namespace Vesk::Utils::Helpers::MathHelper
