/*
 * Does exact decimal arithmetic on a 64-bit count of units and a scale that says how many of its
 * digits are places. Subtraction, multiplication, division and rounding work in 128 bits and hand
 * the wide result to DecimalFit, which narrows it to 64 bits or throws. The table of powers is
 * indexed by scale, so the code depends on the constructor keeping every scale within
 * 0..MAX_SCALE.
 */
#include "platform/math/Decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{

// Entry n is 10^n. 10^18 is the last power of ten an int64 can hold, so MAX_SCALE cannot grow
// without a wider type here.
constexpr int64_t kDecimalPowersOfTen[Decimal::MAX_SCALE + 1] = {1,
                                                                 10,
                                                                 100,
                                                                 1000,
                                                                 10000,
                                                                 100000,
                                                                 1000000,
                                                                 10000000,
                                                                 100000000,
                                                                 1000000000,
                                                                 10000000000,
                                                                 100000000000,
                                                                 1000000000000,
                                                                 10000000000000,
                                                                 100000000000000,
                                                                 1000000000000000,
                                                                 10000000000000000,
                                                                 100000000000000000,
                                                                 1000000000000000000};

using DecimalWide = __int128;

constexpr DecimalWide kDecimalUnitsMax = std::numeric_limits<int64_t>::max();
constexpr DecimalWide kDecimalUnitsMin = std::numeric_limits<int64_t>::min();

DecimalWide DecimalMagnitude(DecimalWide value) { return value < 0 ? -value : value; }

/// quotient = numerator / divisor rounded by `mode`; divisor > 0.
DecimalWide DecimalDivideRounded(DecimalWide numerator, DecimalWide divisor, MidpointRounding mode)
{
    DecimalWide quotient = numerator / divisor;
    // Division truncates towards zero, so comparing twice the rest with the divisor finds the half
    // without fractions. 25 / 10 leaves quotient 2 and rest 5, a tie: ToEven keeps 2, AwayFromZero
    // gives 3.
    const DecimalWide twiceRest = DecimalMagnitude(numerator % divisor) * 2;
    const bool up =
        twiceRest > divisor || (twiceRest == divisor && (mode == MidpointRounding::AwayFromZero || quotient % 2 != 0));
    if (up)
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

/// The value of `units` at `scale` (at most MAX_SCALE) in 64-bit units: places are dropped, rounded to even, until
/// it fits.
Decimal DecimalFit(DecimalWide units, int scale)
{
    // Gives up places before range: 9223372036854775808 units at scale 2 become 922337203685477581
    // at scale 1. At scale 0 there is nothing left to drop, so a value still out of range throws.
    while ((units > kDecimalUnitsMax || units < kDecimalUnitsMin) && scale > 0)
    {
        units = DecimalDivideRounded(units, 10, MidpointRounding::ToEven);
        --scale;
    }
    if (units > kDecimalUnitsMax || units < kDecimalUnitsMin)
        throw OverflowException("Value was either too large or too small for a Decimal.");
    return Decimal(static_cast<int64_t>(units), scale);
}

// `scale` must not be below the value's own scale, or the table index turns negative. 1.5 (15
// units at scale 1) becomes 1500 at scale 3.
DecimalWide DecimalUnitsAt(const Decimal& value, int scale)
{
    return static_cast<DecimalWide>(value.Units()) * kDecimalPowersOfTen[scale - value.Scale()];
}

} // namespace

Decimal::Decimal(int64_t units, int scale) : _units(units), _scale(std::clamp(scale, 0, MAX_SCALE)) {}

bool Decimal::TryParse(std::string_view text, Decimal& out)
{
    out = Decimal();
    size_t index = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        index = 1;
    // Accumulated as a negative number: the range of int64 reaches one further below zero.
    int64_t units = 0;
    int scale = 0;
    int digits = 0;
    bool point = false;
    for (; index < text.size(); ++index)
    {
        const char c = text[index];
        if (c == '.' && !point)
        {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        // Trailing zeros count as places, so "1.50" keeps scale 2, and a 19th place is refused
        // even when it is 0.
        if (point && ++scale > MAX_SCALE)
            return false;
        const int digit = c - '0';
        // Tests whether units * 10 - digit would pass the minimum without computing it. After
        // -922337203685477580 a digit 8 still fits and a 9 does not.
        if (units < (std::numeric_limits<int64_t>::min() + digit) / 10)
            return false;
        units = units * 10 - digit;
        ++digits;
    }
    if (digits == 0)
        return false;
    // 2^63 has no positive int64, so the negation below would overflow.
    if (!negative && units == std::numeric_limits<int64_t>::min())
        return false;
    out = Decimal(negative ? units : -units, scale);
    return true;
}

double Decimal::ToDouble() const
{
    return static_cast<double>(_units) / static_cast<double>(kDecimalPowersOfTen[_scale]);
}

std::string Decimal::ToString() const
{
    const bool negative = _units < 0;
    // The magnitude as unsigned, so the smallest int64 has one too.
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(_units) : static_cast<uint64_t>(_units);
    std::string digits = std::to_string(magnitude);
    // Pads with zeros so that a digit stands before the point: 5 units at scale 3 go from "5" to
    // "0005", then "0.005".
    if (static_cast<int>(digits.size()) <= _scale)
        digits.insert(0, static_cast<size_t>(_scale + 1) - digits.size(), '0');
    if (_scale > 0)
        digits.insert(digits.size() - static_cast<size_t>(_scale), 1, '.');
    return negative ? "-" + digits : digits;
}

int Decimal::Compare(const Decimal& other) const
{
    // Brought to the larger scale in 128 bits, so no value overflows.
    const int scale = std::max(_scale, other._scale);
    const DecimalWide left = DecimalUnitsAt(*this, scale);
    const DecimalWide right = DecimalUnitsAt(other, scale);
    return left < right ? -1 : (left > right ? 1 : 0);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    const int scale = std::max(_scale, other._scale);
    return DecimalFit(DecimalUnitsAt(*this, scale) - DecimalUnitsAt(other, scale), scale);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    DecimalWide units = static_cast<DecimalWide>(_units) * other._units;
    int scale = _scale + other._scale;
    // The scales add up to 36 at most, so the excess places are rounded off first; DecimalFit then
    // drops more only if the units exceed 64 bits.
    for (; scale > MAX_SCALE; --scale)
        units = DecimalDivideRounded(units, 10, MidpointRounding::ToEven);
    return DecimalFit(units, scale);
}

Decimal Decimal::operator/(const Decimal& other) const
{
    if (other._units == 0)
        throw DivideByZeroException("Attempted to divide by zero.");
    const bool negative = (_units < 0) != (other._units < 0);
    DecimalWide numerator = DecimalMagnitude(_units);
    const DecimalWide divisor = DecimalMagnitude(other._units);
    // Dividing the units subtracts the scales. 5 / 0.25 starts at scale -2, so 5 is widened to
    // 500, and 500 / 25 gives 20 at scale 0.
    int scale = _scale - other._scale;
    if (scale < 0)
    {
        // Both parts below 2^63, times at most 10^18: still inside 128 bits.
        numerator *= kDecimalPowersOfTen[-scale];
        scale = 0;
    }
    DecimalWide quotient = numerator / divisor;
    DecimalWide rest = numerator % divisor;
    // Long division, one place at a time, while places are left and the quotient still fits.
    while (rest != 0 && scale < MAX_SCALE && quotient * 10 + 9 <= kDecimalUnitsMax)
    {
        rest *= 10;
        quotient = quotient * 10 + rest / divisor;
        rest %= divisor;
        ++scale;
    }
    // Rounds the last place by what is left over: 2 / 3 stops after 18 sixes with rest 2, and 4 >
    // 3 turns the last digit into 7.
    if (rest * 2 > divisor || (rest * 2 == divisor && quotient % 2 != 0))
        ++quotient;
    return DecimalFit(negative ? -quotient : quotient, scale);
}

Decimal Decimal::Round(const Decimal& value, int decimals, MidpointRounding mode)
{
    decimals = std::clamp(decimals, 0, MAX_SCALE);
    // A value with fewer places is returned as it is, without padding: 4.9 rounded to 2 places
    // stays "4.9".
    if (decimals >= value._scale)
        return value;
    const DecimalWide units = DecimalDivideRounded(value._units, kDecimalPowersOfTen[value._scale - decimals], mode);
    return DecimalFit(units, decimals);
}

} // namespace Engine
