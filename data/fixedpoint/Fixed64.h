#pragma once

// A deterministic number: 32 integer and 32 fraction bits in one signed 64-bit integer, so the same inputs give the
// same results on every device. Arithmetic saturates instead of wrapping unless an operation says Fast.

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/json/JsonFwd.h"

namespace Vesk::DataStructures
{

/// A signed 32.32 fixed-point value: RawValue() / 2^32, from -2147483648 to 2147483647.99999999977 in steps of 2^-32.
/// "Saturating" below: a result beyond the raw range becomes MaxValue when the true result is positive and MinValue
/// when it is negative.
class Fixed64
{
public:
    static constexpr int64_t MAX_VALUE = std::numeric_limits<int64_t>::max();
    static constexpr int64_t MIN_VALUE = std::numeric_limits<int64_t>::min();
    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;
    static constexpr int64_t ONE = int64_t{1} << FRACTIONAL_PLACES;
    static constexpr int FRACTIONAL_PLACES_FOR_THOUSANDS = 29;
    static constexpr int64_t ONE_THOUSANDS = int64_t{1} << FRACTIONAL_PLACES_FOR_THOUSANDS;
    static constexpr int64_t PI_TIMES_2 = 26986075409;
    static constexpr int64_t PI = 13493037704;
    static constexpr int64_t PI_OVER_2 = 6746518852;
    static constexpr int64_t LN2 = 2977044471;
    static constexpr int64_t LOG2MAX = 133143986176;
    static constexpr int64_t LOG2MIN = -137438953472;

    /// Raw MAX_VALUE.
    static const Fixed64 MaxValue;
    /// Raw MIN_VALUE.
    static const Fixed64 MinValue;
    /// 1.
    static const Fixed64 One;
    /// 0.
    static const Fixed64 Zero;
    /// π.
    static const Fixed64 Pi;
    /// π/2.
    static const Fixed64 PiOver2;
    /// 2π.
    static const Fixed64 PiTimes2;
    /// 1/π (0.3183098861837906715377675267 truncated to the raw grid).
    static const Fixed64 PiInv;
    /// 2/π (0.6366197723675813430755350535 truncated to the raw grid).
    static const Fixed64 PiOver2Inv;
    /// 31.
    static const Fixed64 Log2Max;
    /// -32.
    static const Fixed64 Log2Min;
    /// ln 2.
    static const Fixed64 Ln2;
    /// 1000.
    static const Fixed64 Thousand;

    /// Zero.
    constexpr Fixed64() = default;
    /// The value with exactly this raw value (the form the JSON reader builds).
    constexpr explicit Fixed64(int64_t rawValue) : _rawValue(rawValue) {}
    /// The whole number value (value × 2^32).
    constexpr explicit Fixed64(int32_t value) : _rawValue(static_cast<int64_t>(value) * ONE) {}

    /// The value with this raw value.
    static constexpr Fixed64 FromRaw(int64_t rawValue) { return Fixed64(rawValue); }
    /// A 64-bit whole number: raw = value << 32, bits beyond the range lost. (The language's explicit conversion
    /// from a 64-bit integer; the raw constructor owns that signature here.)
    static constexpr Fixed64 FromLong(int64_t value)
    {
        return Fixed64(static_cast<int64_t>(static_cast<uint64_t>(value) << FRACTIONAL_PLACES));
    }
    /// value × 2^32 truncated toward zero; beyond the range the nearest end (positive infinity gives MaxValue),
    /// NaN gives zero.
    static Fixed64 FromDouble(double value);
    /// FromDouble of a float.
    static Fixed64 FromFloat(float value) { return FromDouble(static_cast<double>(value)); }
    /// n thousandths: Fixed64(n) / Thousand.
    static Fixed64 FromThousands(int32_t thousandths);
    /// n thousandths of a 64-bit count: FromLong(n) / Thousand.
    static Fixed64 FromThousands(int64_t thousandths);
    /// wholeNumbers + thousands / 1000, scaled like FromThousands.
    static Fixed64 WithThousands(int32_t wholeNumbers, int32_t thousands);

    /// The raw value (the number × 2^32).
    constexpr int64_t RawValue() const { return _rawValue; }

    /// -1, 0 or 1.
    static int Sign(Fixed64 value);
    /// The magnitude; MinValue gives MaxValue.
    static Fixed64 Abs(Fixed64 value);
    /// The magnitude without the MinValue guard (MinValue stays MinValue).
    static Fixed64 FastAbs(Fixed64 value);
    /// The largest whole number not above the value.
    static Fixed64 Floor(Fixed64 value);
    /// The smallest whole number not below the value (saturating).
    static Fixed64 Ceiling(Fixed64 value);
    /// The nearest whole number, halves to even (saturating).
    static Fixed64 Round(Fixed64 value);
    /// Wrapping sum.
    static Fixed64 FastAdd(Fixed64 x, Fixed64 y);
    /// Wrapping difference.
    static Fixed64 FastSub(Fixed64 x, Fixed64 y);
    /// The product's partial products summed without any overflow check.
    static Fixed64 FastMul(Fixed64 x, Fixed64 y);
    /// The remainder as % gives it.
    static Fixed64 FastMod(Fixed64 x, Fixed64 y);
    /// The smaller by raw value.
    static Fixed64 Min(Fixed64 a, Fixed64 b) { return a._rawValue <= b._rawValue ? a : b; }
    /// The larger by raw value.
    static Fixed64 Max(Fixed64 a, Fixed64 b) { return a._rawValue >= b._rawValue ? a : b; }
    /// Max(Min(value, max), min): min wins when min > max.
    static Fixed64 Clamp(Fixed64 value, Fixed64 min, Fixed64 max) { return Max(Min(value, max), min); }

    /// Square root, rounded; ArgumentOutOfRangeException "Negative value passed to Sqrt" (parameter "x") below zero.
    static Fixed64 Sqrt(Fixed64 x);
    /// Binary logarithm; ArgumentOutOfRangeException "Non-positive value passed to Ln" (parameter "x") at or below
    /// zero.
    static Fixed64 Log2(Fixed64 x);
    /// Natural logarithm: FastMul(Log2(x), Ln2), with Log2's error.
    static Fixed64 Ln(Fixed64 x);
    /// 2 to the power x by its series; MaxValue from 31 on.
    static Fixed64 Pow2(Fixed64 x);
    /// Pow2(e × Log2(b)); 1 for b = 1 or e = 0; for b = 0 zero when e > 0, DivideByZeroException when e < 0.
    static Fixed64 Pow(Fixed64 b, Fixed64 e);
    /// Arctangent by its series.
    static Fixed64 Atan(Fixed64 z);
    /// The angle of the point (x, y), from a rational approximation.
    static Fixed64 Atan2(Fixed64 y, Fixed64 x);
    /// Arccosine; ArgumentOutOfRangeException (parameter "x") outside -1..1.
    static Fixed64 Acos(Fixed64 x);
    /// Leading zero bits of a 64-bit value (64 for zero).
    static int CountLeadingZeroes(uint64_t value);
    /// Reduces a raw angle into [0, π/2) and tells which half-turn (flipVertical) and quarter (flipHorizontal) it
    /// came from.
    static int64_t ClampSinValue(int64_t angle, bool& flipHorizontal, bool& flipVertical);

    /// Saturating sum.
    friend Fixed64 operator+(Fixed64 x, Fixed64 y);
    /// Saturating difference.
    friend Fixed64 operator-(Fixed64 x, Fixed64 y);
    /// Saturating product.
    friend Fixed64 operator*(Fixed64 x, Fixed64 y);
    /// Rounded quotient (saturating); DivideByZeroException for y = 0.
    friend Fixed64 operator/(Fixed64 x, Fixed64 y);
    /// Raw remainder with the sign of x; a raw divisor of -1 gives 0 and of 0 gives x.
    friend Fixed64 operator%(Fixed64 x, Fixed64 y);
    /// Negation; MinValue gives MaxValue.
    friend Fixed64 operator-(Fixed64 x);
    Fixed64& operator+=(Fixed64 other) { return *this = *this + other; }
    Fixed64& operator-=(Fixed64 other) { return *this = *this - other; }
    Fixed64& operator*=(Fixed64 other) { return *this = *this * other; }
    Fixed64& operator/=(Fixed64 other) { return *this = *this / other; }
    friend constexpr bool operator==(Fixed64 a, Fixed64 b) = default;
    friend constexpr std::strong_ordering operator<=>(Fixed64 a, Fixed64 b) = default;

    /// -1, 0 or 1 by raw value.
    int CompareTo(Fixed64 other) const
    {
        return _rawValue < other._rawValue ? -1 : (_rawValue > other._rawValue ? 1 : 0);
    }
    /// Same raw value.
    bool Equals(Fixed64 other) const { return _rawValue == other._rawValue; }
    /// Low 32 bits of the raw value XOR its high 32 bits.
    int32_t GetHashCode() const;
    /// The exact decimal value rounded to at most ten fraction digits (halves away from zero), invariant, with
    /// trailing zeros dropped: "1.5", "-0.0000000002", "2147483648".
    std::string ToString() const;

    /// The whole part, toward minus infinity (raw >> 32).
    explicit constexpr operator int64_t() const { return _rawValue >> FRACTIONAL_PLACES; }
    /// raw × 2^-32, rounded once to float.
    explicit operator float() const;
    /// raw × 2^-32.
    explicit operator double() const;

private:
    int64_t _rawValue = 0;
};

inline constexpr Fixed64 Fixed64::MaxValue{Fixed64::MAX_VALUE};
inline constexpr Fixed64 Fixed64::MinValue{Fixed64::MIN_VALUE};
inline constexpr Fixed64 Fixed64::One{Fixed64::ONE};
inline constexpr Fixed64 Fixed64::Zero{int64_t{0}};
inline constexpr Fixed64 Fixed64::Pi{Fixed64::PI};
inline constexpr Fixed64 Fixed64::PiOver2{Fixed64::PI_OVER_2};
inline constexpr Fixed64 Fixed64::PiTimes2{Fixed64::PI_TIMES_2};
inline constexpr Fixed64 Fixed64::PiInv{int64_t{1367130551}};
inline constexpr Fixed64 Fixed64::PiOver2Inv{int64_t{2734261102}};
inline constexpr Fixed64 Fixed64::Log2Max{Fixed64::LOG2MAX};
inline constexpr Fixed64 Fixed64::Log2Min{Fixed64::LOG2MIN};
inline constexpr Fixed64 Fixed64::Ln2{Fixed64::LN2};
inline constexpr Fixed64 Fixed64::Thousand{int32_t{1000}};

/// The JSON form: a string of the raw value's decimal digits (1.5 is "6442450944").
void to_json(Engine::Json& json, const Fixed64& value);
/// Reads the raw value from a JSON string of a 64-bit integer; anything else (a number, null, a text that is no
/// 64-bit integer) throws JsonException and leaves the value unchanged.
void from_json(const Engine::Json& json, Fixed64& value);

} // namespace Vesk::DataStructures

/// Hashes by raw value.
template <> struct std::hash<Vesk::DataStructures::Fixed64>
{
    size_t operator()(Vesk::DataStructures::Fixed64 value) const noexcept
    {
        return std::hash<int64_t>{}(value.RawValue());
    }
};
