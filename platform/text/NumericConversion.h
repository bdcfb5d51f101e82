#pragma once

// Floating-point to integer conversions that never hit undefined behaviour (NaN, infinities, out of range).

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/text/IntegerMath.h"

namespace Engine
{

/// The integer types the conversions produce.
template <class T>
concept ConvertibleInteger = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint32_t> ||
                             std::is_same_v<T, uint64_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                             std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t>;

namespace Detail
{
/// True when the truncated value lies in I's range. Bounds are powers of two, so exact in double.
template <ConvertibleInteger I> constexpr bool TruncatedFits(double truncated)
{
    constexpr double upperExclusive = static_cast<double>(uint64_t{1} << (std::numeric_limits<I>::digits - 1)) * 2.0;
    constexpr double lower = std::is_signed_v<I> ? -upperExclusive : 0.0;
    return truncated >= lower && truncated < upperExclusive;
}
} // namespace Detail

/// Truncates toward zero and clamps to I's range; NaN gives 0 (the saturating cast of current .NET).
template <ConvertibleInteger I, std::floating_point F> I SaturatingCast(F value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (Detail::TruncatedFits<I>(truncated))
        return static_cast<I>(truncated);
    return truncated < 0 ? std::numeric_limits<I>::min() : std::numeric_limits<I>::max();
}

/// Truncates toward zero into result; false (result = 0) for NaN, infinities and out-of-range values.
template <ConvertibleInteger I, std::floating_point F> bool TryCheckedConvert(F value, I& result)
{
    result = 0;
    if (std::isnan(value))
        return false;
    const double truncated = std::trunc(static_cast<double>(value));
    if (!Detail::TruncatedFits<I>(truncated))
        return false;
    result = static_cast<I>(truncated);
    return true;
}

/// Truncates toward zero, or throws OverflowException (a checked cast).
template <ConvertibleInteger I, std::floating_point F> I CheckedConvert(F value)
{
    I result = 0;
    if (!TryCheckedConvert(value, result))
        throw OverflowException(OVERFLOW_MESSAGE);
    return result;
}

} // namespace Engine
