#include "platform/math/Decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

namespace
{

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
        if (point && ++scale > MAX_SCALE)
            return false;
        const int digit = c - '0';
        if (units < (std::numeric_limits<int64_t>::min() + digit) / 10)
            return false;
        units = units * 10 - digit;
        ++digits;
    }
    if (digits == 0)
        return false;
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
    const __int128 left = static_cast<__int128>(_units) * kDecimalPowersOfTen[scale - _scale];
    const __int128 right = static_cast<__int128>(other._units) * kDecimalPowersOfTen[scale - other._scale];
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace Engine
