#include "data/fixedpoint/Fixed64.h"

#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/text/NumberParse.h"
#include "platform/text/NumericConversion.h"

namespace Vesk::DataStructures
{
namespace
{
constexpr uint64_t LOW_BITS = 0x00000000FFFFFFFFull;
constexpr uint64_t SIGN_BIT = 0x8000000000000000ull;

constexpr int64_t Wrap(uint64_t bits) { return static_cast<int64_t>(bits); }
constexpr uint64_t Bits(int64_t value) { return static_cast<uint64_t>(value); }

// Adds and raises the flag when the operands' and the result's sign bits XOR to 1.
int64_t AddOverflowHelper(int64_t x, int64_t y, bool& overflow)
{
    const int64_t sum = Wrap(Bits(x) + Bits(y));
    overflow |= ((Bits(x) ^ Bits(y) ^ Bits(sum)) & SIGN_BIT) != 0;
    return sum;
}

// The partial products of x × y: low halves unsigned, high halves signed.
struct PartialProducts
{
    uint64_t lolo;
    int64_t lohi;
    int64_t hilo;
    int64_t hihi;
};

PartialProducts Split(int64_t xl, int64_t yl)
{
    const uint64_t xlo = Bits(xl) & LOW_BITS;
    const int64_t xhi = xl >> Fixed64::FRACTIONAL_PLACES;
    const uint64_t ylo = Bits(yl) & LOW_BITS;
    const int64_t yhi = yl >> Fixed64::FRACTIONAL_PLACES;
    return {xlo * ylo, static_cast<int64_t>(xlo) * yhi, xhi * static_cast<int64_t>(ylo), xhi * yhi};
}

uint64_t Magnitude(int64_t raw) { return raw < 0 ? uint64_t{0} - Bits(raw) : Bits(raw); }

bool SignsEqual(int64_t x, int64_t y) { return ((Bits(x) ^ Bits(y)) & SIGN_BIT) == 0; }
} // namespace

Fixed64 Fixed64::FromDouble(double value)
{
    // Scaling by 2^32 is exact; the saturating cast clamps both infinities to their own end and maps NaN to 0.
    return Fixed64(Engine::SaturatingCast<int64_t>(value * static_cast<double>(ONE)));
}

Fixed64 Fixed64::FromThousands(int32_t thousandths) { return Fixed64(thousandths) / Thousand; }

Fixed64 Fixed64::FromThousands(int64_t thousandths) { return FromLong(thousandths) / Thousand; }

Fixed64 Fixed64::WithThousands(int32_t wholeNumbers, int32_t thousands)
{
    return Fixed64(wholeNumbers) + FromThousands(thousands);
}

int Fixed64::Sign(Fixed64 value) { return value._rawValue < 0 ? -1 : (value._rawValue > 0 ? 1 : 0); }

Fixed64 Fixed64::Abs(Fixed64 value)
{
    if (value._rawValue == MIN_VALUE)
        return MaxValue;
    return FastAbs(value);
}

Fixed64 Fixed64::FastAbs(Fixed64 value)
{
    const uint64_t mask = Bits(value._rawValue >> 63);
    return Fixed64(Wrap((Bits(value._rawValue) + mask) ^ mask));
}

Fixed64 Fixed64::Floor(Fixed64 value) { return Fixed64(Wrap(Bits(value._rawValue) & ~LOW_BITS)); }

Fixed64 Fixed64::Ceiling(Fixed64 value)
{
    const bool hasFraction = (Bits(value._rawValue) & LOW_BITS) != 0;
    return hasFraction ? Floor(value) + One : value;
}

Fixed64 Fixed64::Round(Fixed64 value)
{
    const uint64_t fraction = Bits(value._rawValue) & LOW_BITS;
    const Fixed64 integral = Floor(value);
    if (fraction < 0x80000000ull)
        return integral;
    if (fraction > 0x80000000ull)
        return integral + One;
    // Exactly one half: to the even neighbour.
    return (integral._rawValue & ONE) == 0 ? integral : integral + One;
}

Fixed64 Fixed64::FastAdd(Fixed64 x, Fixed64 y) { return Fixed64(Wrap(Bits(x._rawValue) + Bits(y._rawValue))); }

Fixed64 Fixed64::FastSub(Fixed64 x, Fixed64 y) { return Fixed64(Wrap(Bits(x._rawValue) - Bits(y._rawValue))); }

Fixed64 Fixed64::FastMul(Fixed64 x, Fixed64 y)
{
    const PartialProducts p = Split(x._rawValue, y._rawValue);
    const uint64_t sum = (p.lolo >> 32) + Bits(p.lohi) + Bits(p.hilo) + (Bits(p.hihi) << 32);
    return Fixed64(Wrap(sum));
}

Fixed64 Fixed64::FastMod(Fixed64 x, Fixed64 y) { return x % y; }

Fixed64 operator+(Fixed64 x, Fixed64 y)
{
    const int64_t xl = x._rawValue;
    const int64_t yl = y._rawValue;
    const int64_t sum = Wrap(Bits(xl) + Bits(yl));
    // Overflow only when both operands have the same sign and the sum has the other.
    if ((~(Bits(xl) ^ Bits(yl)) & (Bits(xl) ^ Bits(sum)) & SIGN_BIT) != 0)
        return xl > 0 ? Fixed64::MaxValue : Fixed64::MinValue;
    return Fixed64(sum);
}

Fixed64 operator-(Fixed64 x, Fixed64 y)
{
    const int64_t xl = x._rawValue;
    const int64_t yl = y._rawValue;
    const int64_t difference = Wrap(Bits(xl) - Bits(yl));
    // Overflow only when the operands differ in sign and the result's sign differs from x's.
    if (((Bits(xl) ^ Bits(yl)) & (Bits(xl) ^ Bits(difference)) & SIGN_BIT) != 0)
        return xl < 0 ? Fixed64::MinValue : Fixed64::MaxValue;
    return Fixed64(difference);
}

Fixed64 operator*(Fixed64 x, Fixed64 y)
{
    const int64_t xl = x._rawValue;
    const int64_t yl = y._rawValue;
    const PartialProducts p = Split(xl, yl);

    bool overflow = false;
    int64_t sum = AddOverflowHelper(static_cast<int64_t>(p.lolo >> 32), p.lohi, overflow);
    sum = AddOverflowHelper(sum, p.hilo, overflow);
    sum = AddOverflowHelper(sum, Wrap(Bits(p.hihi) << 32), overflow);

    const bool signsEqual = SignsEqual(xl, yl);
    if (signsEqual)
    {
        if (sum < 0 || (overflow && xl > 0))
            return Fixed64::MaxValue;
    }
    else if (sum > 0)
        return Fixed64::MinValue;

    // Bits of the high product beyond the raw range.
    const int64_t topCarry = p.hihi >> 32;
    if (topCarry != 0 && topCarry != -1)
        return signsEqual ? Fixed64::MaxValue : Fixed64::MinValue;

    // A negative product that wrapped past zero is caught when both magnitudes exceed one.
    if (!signsEqual)
    {
        const int64_t positive = xl > yl ? xl : yl;
        const int64_t negative = xl > yl ? yl : xl;
        if (sum > negative && negative < -Fixed64::ONE && positive > Fixed64::ONE)
            return Fixed64::MinValue;
    }
    return Fixed64(sum);
}

Fixed64 operator/(Fixed64 x, Fixed64 y)
{
    const int64_t xl = x._rawValue;
    const int64_t yl = y._rawValue;
    if (yl == 0)
        throw Engine::DivideByZeroException("Attempted to divide by zero.");

    uint64_t remainder = Magnitude(xl);
    uint64_t divider = Magnitude(yl);
    uint64_t quotient = 0;
    int bitPos = Fixed64::NUM_BITS / 2 + 1;

    // A divider with trailing zero nibbles divides faster shifted down.
    while ((divider & 0xF) == 0 && bitPos >= 4)
    {
        divider >>= 4;
        bitPos -= 4;
    }
    while (remainder != 0 && bitPos >= 0)
    {
        int shift = Fixed64::CountLeadingZeroes(remainder);
        if (shift > bitPos)
            shift = bitPos;
        remainder <<= shift;
        bitPos -= shift;
        const uint64_t div = remainder / divider;
        remainder %= divider;
        quotient += div << bitPos;
        // Bits of this digit that the shift pushes beyond 64 bits.
        if ((div & ~(~uint64_t{0} >> bitPos)) != 0)
            return SignsEqual(xl, yl) ? Fixed64::MaxValue : Fixed64::MinValue;
        remainder <<= 1;
        --bitPos;
    }
    // The last bit computed is a half: round it up.
    ++quotient;
    int64_t result = static_cast<int64_t>(quotient >> 1);
    if (!SignsEqual(xl, yl))
        result = -result;
    return Fixed64(result);
}

Fixed64 operator%(Fixed64 x, Fixed64 y)
{
    // A raw -1 always leaves 0 (and MinValue % -1 would trap); a zero divisor leaves x.
    if (y._rawValue == -1)
        return Fixed64::Zero;
    if (y._rawValue == 0)
        return x;
    return Fixed64(x._rawValue % y._rawValue);
}

Fixed64 operator-(Fixed64 x) { return x._rawValue == Fixed64::MIN_VALUE ? Fixed64::MaxValue : Fixed64(-x._rawValue); }

Fixed64 Fixed64::Sqrt(Fixed64 x)
{
    const int64_t xl = x._rawValue;
    if (xl < 0)
        throw Engine::ArgumentOutOfRangeException("Negative value passed to Sqrt", "x");

    uint64_t num = Bits(xl);
    uint64_t result = 0;
    uint64_t bit = uint64_t{1} << (NUM_BITS - 2);
    while (bit > num)
        bit >>= 2;

    // Two passes: the high 48 bits first, then the low 16 after shifting by 32 to keep everything in 64 bits.
    for (int pass = 0; pass < 2; ++pass)
    {
        while (bit != 0)
        {
            if (num >= result + bit)
            {
                num -= result + bit;
                result = (result >> 1) + bit;
            }
            else
                result >>= 1;
            bit >>= 2;
        }
        if (pass == 0)
        {
            if (num > (uint64_t{1} << (NUM_BITS / 2)) - 1)
            {
                // The remainder would overflow the shift: fold in one half of the next digit first.
                num -= result;
                num = (num << (NUM_BITS / 2)) - 0x80000000ull;
                result = (result << (NUM_BITS / 2)) + 0x80000000ull;
            }
            else
            {
                num <<= NUM_BITS / 2;
                result <<= NUM_BITS / 2;
            }
            bit = uint64_t{1} << (NUM_BITS / 2 - 2);
        }
    }
    // Round up when the next digit would be 1.
    if (num > result)
        ++result;
    return Fixed64(Wrap(result));
}

Fixed64 Fixed64::Log2(Fixed64 x)
{
    if (x._rawValue <= 0)
        throw Engine::ArgumentOutOfRangeException("Non-positive value passed to Ln", "x");

    // Normalise into [1, 2) and count the shifts as the whole part.
    int64_t b = int64_t{1} << (FRACTIONAL_PLACES - 1);
    int64_t y = 0;
    int64_t rawX = x._rawValue;
    while (rawX < ONE)
    {
        rawX <<= 1;
        y -= ONE;
    }
    while (rawX >= (ONE << 1))
    {
        rawX >>= 1;
        y += ONE;
    }
    // Each squaring yields one fraction bit.
    Fixed64 z(rawX);
    for (int i = 0; i < FRACTIONAL_PLACES; ++i)
    {
        z = FastMul(z, z);
        if (z._rawValue >= (ONE << 1))
        {
            z = Fixed64(z._rawValue >> 1);
            y += b;
        }
        b >>= 1;
    }
    return Fixed64(y);
}

Fixed64 Fixed64::Ln(Fixed64 x) { return FastMul(Log2(x), Ln2); }

Fixed64 Fixed64::Pow2(Fixed64 x)
{
    if (x._rawValue == 0)
        return One;
    // 2^-x = 1 / 2^x.
    const bool negative = x._rawValue < 0;
    if (negative)
        x = -x;
    if (x == One)
        return negative ? One / Fixed64(2) : Fixed64(2);
    if (x >= Log2Max)
        return negative ? One / MaxValue : MaxValue;

    // 2^f for the fraction by its Taylor series in f·ln 2, then shifted by the whole part.
    const int integerPart = static_cast<int>(x._rawValue >> FRACTIONAL_PLACES);
    x = Fixed64(Wrap(Bits(x._rawValue) & LOW_BITS));
    Fixed64 result = One;
    Fixed64 term = One;
    int32_t i = 1;
    while (term._rawValue != 0)
    {
        term = FastMul(FastMul(x, term), Ln2) / Fixed64(i);
        result += term;
        ++i;
    }
    result = Fixed64(Wrap(Bits(result._rawValue) << (integerPart & 63)));
    if (negative)
        result = One / result;
    return result;
}

Fixed64 Fixed64::Pow(Fixed64 b, Fixed64 e)
{
    if (b == One || e._rawValue == 0)
        return One;
    if (b._rawValue == 0)
    {
        if (e._rawValue < 0)
            throw Engine::DivideByZeroException("Attempted to divide by zero.");
        return Zero;
    }
    return Pow2(e * Log2(b));
}

Fixed64 Fixed64::Atan(Fixed64 z)
{
    if (z._rawValue == 0)
        return Zero;
    // atan(-z) = -atan(z); atan(z) = π/2 - atan(1/z) keeps the series argument within 1.
    const bool negative = z._rawValue < 0;
    if (negative)
        z = -z;
    const bool invert = z > One;
    if (invert)
        z = One / z;

    const Fixed64 two(2);
    const Fixed64 three(3);
    const Fixed64 zSq = z * z;
    const Fixed64 zSq2 = zSq * two;
    const Fixed64 zSqPlusOne = zSq + One;
    const Fixed64 zSq12 = zSqPlusOne * two;
    Fixed64 dividend = zSq2;
    Fixed64 divisor = zSqPlusOne * three;
    Fixed64 result = One;
    Fixed64 term = One;
    for (int i = 2; i < 30; ++i)
    {
        term *= dividend / divisor;
        result += term;
        dividend += zSq2;
        divisor += zSq12;
        if (term._rawValue == 0)
            break;
    }
    result = result * z / zSqPlusOne;
    if (invert)
        result = PiOver2 - result;
    if (negative)
        result = -result;
    return result;
}

Fixed64 Fixed64::Atan2(Fixed64 y, Fixed64 x)
{
    if (x._rawValue == 0)
    {
        if (y._rawValue > 0)
            return PiOver2;
        if (y._rawValue == 0)
            return Zero;
        return -PiOver2;
    }
    const Fixed64 z = y / x;
    const Fixed64 k(int64_t{1202590842}); // 0.28 truncated to the raw grid
    // The approximation atan(z) ≈ z / (1 + 0.28 z²) and its reflection beyond |z| = 1.
    if (One + k * z * z == MaxValue)
        return y < Zero ? -PiOver2 : PiOver2;
    if (Abs(z) < One)
    {
        const Fixed64 atan = z / (One + k * z * z);
        if (x < Zero)
            return y < Zero ? atan - Pi : atan + Pi;
        return atan;
    }
    const Fixed64 atan = PiOver2 - z / (z * z + k);
    return y < Zero ? atan - Pi : atan;
}

Fixed64 Fixed64::Acos(Fixed64 x)
{
    if (x < -One || x > One)
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.", "x");
    if (x._rawValue == 0)
        return PiOver2;
    const Fixed64 result = Atan(Sqrt(One - x * x) / x);
    return x._rawValue < 0 ? result + Pi : result;
}

int Fixed64::CountLeadingZeroes(uint64_t value) { return std::countl_zero(value); }

int64_t Fixed64::ClampSinValue(int64_t angle, bool& flipHorizontal, bool& flipVertical)
{
    // 2^29·π in raw form, halved each step, takes any raw angle below 2π in 29 remainders.
    constexpr int64_t LARGE_PI = 7244019458077122842;
    int64_t clamped2Pi = angle;
    for (int i = 0; i < 29; ++i)
        clamped2Pi %= LARGE_PI >> i;
    if (angle < 0)
        clamped2Pi += PI_TIMES_2;
    flipVertical = clamped2Pi >= PI;
    int64_t clampedPi = clamped2Pi;
    while (clampedPi >= PI)
        clampedPi -= PI;
    flipHorizontal = clampedPi >= PI_OVER_2;
    return flipHorizontal ? clampedPi - PI_OVER_2 : clampedPi;
}

int32_t Fixed64::GetHashCode() const
{
    return static_cast<int32_t>(static_cast<uint32_t>(Bits(_rawValue)) ^ static_cast<uint32_t>(Bits(_rawValue) >> 32));
}

std::string Fixed64::ToString() const
{
    // The exact value is magnitude / 2^32; round its fraction to ten digits, halves away from zero. A step of the
    // raw grid (2.3e-10) is wider than the rounding, so the fraction never rounds up into the whole part.
    constexpr uint64_t TEN_DIGITS = 10'000'000'000ull;
    const uint64_t magnitude = Magnitude(_rawValue);
    const uint64_t whole = magnitude >> FRACTIONAL_PLACES;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(magnitude & LOW_BITS) * TEN_DIGITS;
    uint64_t fraction = static_cast<uint64_t>(scaled >> 32);
    if ((static_cast<uint64_t>(scaled) & LOW_BITS) >= 0x80000000ull)
        ++fraction;
    std::string text = fmt::format("{}{}", _rawValue < 0 ? "-" : "", whole);
    if (fraction != 0)
    {
        std::string digits = fmt::format("{:010}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text;
}

Fixed64::operator float() const { return static_cast<float>(_rawValue) / static_cast<float>(ONE); }

Fixed64::operator double() const { return static_cast<double>(_rawValue) / static_cast<double>(ONE); }

void to_json(Engine::Json& json, const Fixed64& value) { json = std::to_string(value.RawValue()); }

void from_json(const Engine::Json& json, Fixed64& value)
{
    if (!json.is_string())
        throw Engine::JsonException(std::string("Fixed64 expects its raw value as a JSON string, but found ") +
                                    json.type_name() + ".");
    const auto& text = json.get_ref<const std::string&>();
    int64_t raw = 0;
    if (!Engine::TryParseLong(text, raw))
        throw Engine::JsonException("Fixed64 raw value '" + text + "' is not a 64-bit integer.");
    value = Fixed64::FromRaw(raw);
}

} // namespace Vesk::DataStructures
