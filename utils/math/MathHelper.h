#pragma once

// Arithmetic with explicit rounding, clamping, angle ranges and a few vector helpers.

#include <cstdint>
#include <span>

#include "platform/math/Vector3.h"

namespace Vesk::Utils::Helpers
{

// A namespace rather than a class so that the generic members (written beside the list helpers) can join it.
namespace MathHelper
{

/// How a value is brought to a whole number (or to a number of decimals). Authored data stores the numbers.
enum class RoundingMode : int32_t
{
    Floor = 0,
    /// Halves go to the even neighbour.
    Nearest = 1,
    Ceil = 2,
    /// No rounding.
    None = 3,
};

/// The smaller of two longs.
int64_t Min(int64_t a, int64_t b);
/// The larger of two longs.
int64_t Max(int64_t a, int64_t b);
/// The smaller of two ints.
int32_t Min(int32_t a, int32_t b);
/// The larger of two ints.
int32_t Max(int32_t a, int32_t b);

/// value clamped to [0, 1].
float Saturate(float value);

/// min when value < min, max when value > max, else value.
int32_t Limit(int32_t value, int32_t min, int32_t max);
/// Float form of Limit.
float Limit(float value, float min, float max);
/// Double form of Limit.
double Limit(double value, double min, double max);

/// min <= i <= max.
bool IsInRange(int32_t i, int32_t min, int32_t max);
/// Float form of IsInRange.
bool IsInRange(float i, float min, float max);

/// value > max or value < min.
bool IsOutsideLimit(float value, float min, float max);

/// |a - b| < epsilon.
bool Approximately(float a, float b, float epsilon = 1e-6f);
/// a - b > significance.
bool IsSignificantlyLarger(float a, float b, float significance = 1e-6f);
/// a - b < -significance.
bool IsSignificantlySmaller(float a, float b, float significance = 1e-6f);

/// Truncating remainder of x / m, plus m when negative: [0, m) for a positive m. m = 0 throws DivideByZeroException.
int64_t PositiveModulo(int64_t x, int64_t m);
/// Int form of PositiveModulo.
int32_t PositiveModulo(int32_t x, int32_t m);
/// fmod(x, m), plus m when the remainder and m have opposite signs.
float PositiveModulo(float x, float m);

/// Clamps value into [min, max]; with min > max the range wraps (inside: value > min or value < max) and an
/// outside value goes to the nearer end; with min == max the result is min.
float LimitAngle(float value, float min, float max);
/// Whether value lies outside the (possibly wrapping) range of LimitAngle; always true for min == max.
bool IsOutsideAngle(float value, float min, float max);
/// -value for a negative value, else 360 - value.
float Atan2Normalize(float value);

/// Exactly one bit of the 32-bit pattern is set (the most negative int counts).
bool IsPowerOfTwo(int32_t value);

/// from + (to - from) * delta per component, delta not clamped.
Engine::Vector3 Lerp(Engine::Vector3 from, Engine::Vector3 to, float delta);
/// vector scaled to length size; the zero vector when its length is at most 1e-5.
Engine::Vector3 SetVectorLength(Engine::Vector3 vector, float size);
/// Where the line meets the plane; false (and the zero vector) when the line runs parallel to it.
bool LinePlaneIntersection(Engine::Vector3& intersection, Engine::Vector3 linePoint, Engine::Vector3 lineVec,
                           Engine::Vector3 planeNormal, Engine::Vector3 planePoint);

/// i rounded to a multiple of nearest (a positive multiple of 10), halves upward: 14 -> 10, 15 -> 20, -14 -> -10.
/// Other values of nearest throw ArgumentOutOfRangeException; a result beyond the int range throws OverflowException.
int32_t RoundToNearest(int32_t i, int32_t nearest);
/// Keeps leadingDigits leading digits, the rest rounded half away from zero (values below 10 use Round by mode).
double RoundToXLeadingDigits(double origValue, int32_t leadingDigits, RoundingMode decimalDigitsRoundingMode);
/// floor(log10(|x|) + 1): the digits before the point; 1 for 0, 0 for NaN.
int32_t CountDigits(double x);
/// Sum / count in single precision (NaN for an empty array).
float Average(std::span<const float> values);

/// value rounded by the mode (Nearest: halves to even; None: unchanged). A mode outside 0..3 throws.
double Round(double value, RoundingMode roundingMode = RoundingMode::Nearest);
/// Float form of Round.
float Round(float value, RoundingMode roundingMode = RoundingMode::Nearest);
/// Round(value * 10^digits, mode) / 10^digits.
double Round(double value, int32_t digits, RoundingMode roundingMode = RoundingMode::Nearest);
/// Float form of decimal-place rounding, in single precision.
float Round(float value, int32_t digits, RoundingMode roundingMode = RoundingMode::Nearest);

/// Rounded by the mode (None truncates) and truncated to int; NaN, infinities and out-of-range results give
/// -2147483648 as an unchecked cast does.
int32_t RoundToInt(float value, RoundingMode roundingMode = RoundingMode::Nearest);
/// Round(value, mode), then any fraction left rounded half to even (so None rounds too); OverflowException
/// "Value was either too large or too small for an Int32." outside the int range.
int32_t RoundToInt(double value, RoundingMode roundingMode = RoundingMode::Nearest);
/// RoundToInt(value * byValue in single precision, mode).
int32_t MultiplyAndRound(int32_t value, float byValue, RoundingMode roundingMode = RoundingMode::Nearest);

/// The float with the same bit pattern.
float AsFloat(int32_t bits);
/// The float with the same bit pattern.
float AsFloat(uint32_t bits);
/// The double with the same bit pattern.
double AsDouble(int64_t bits);
/// The double with the same bit pattern.
double AsDouble(uint64_t bits);

/// Throws ArgumentOutOfRangeException naming "roundingMode" unless the mode is one of the four.
void ValidateRoundingMode(RoundingMode roundingMode);

/// value rounded to a whole number by the mode without going through int: None truncates (the float RoundToInt rule).
float RoundWhole(float value, RoundingMode roundingMode);
/// value rounded by the mode, then any fraction left rounded half to even (the double RoundToInt rule), kept as double.
double RoundWhole(double value, RoundingMode roundingMode);

/// Convert.ToInt32 of a double: halves to even, OverflowException outside the int range (and for NaN).
int32_t ConvertToInt32(double value);

} // namespace MathHelper

} // namespace Vesk::Utils::Helpers
