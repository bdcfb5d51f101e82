#pragma once

// Wrapping and checked integer arithmetic for int32 and int64: signed overflow is never left undefined.

#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

/// The message every checked operation throws with.
inline constexpr const char* OVERFLOW_MESSAGE = "Arithmetic operation resulted in an overflow.";

/// The integer types the helpers accept.
template <class T>
concept CheckedInteger = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;

/// a + b modulo 2^bits (two's complement wrap).
template <CheckedInteger T> constexpr T WrappingAdd(T a, T b)
{
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
}

/// a - b modulo 2^bits.
template <CheckedInteger T> constexpr T WrappingSub(T a, T b)
{
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
}

/// a * b modulo 2^bits.
template <CheckedInteger T> constexpr T WrappingMul(T a, T b)
{
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
}

/// -a modulo 2^bits (the minimum value stays itself).
template <CheckedInteger T> constexpr T WrappingNeg(T a)
{
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(U{0} - static_cast<U>(a));
}

/// a + b into result; false (result = wrapped value) on overflow.
template <CheckedInteger T> constexpr bool TryCheckedAdd(T a, T b, T& result)
{
    return !__builtin_add_overflow(a, b, &result);
}

/// a - b into result; false (result = wrapped value) on overflow.
template <CheckedInteger T> constexpr bool TryCheckedSub(T a, T b, T& result)
{
    return !__builtin_sub_overflow(a, b, &result);
}

/// a * b into result; false (result = wrapped value) on overflow.
template <CheckedInteger T> constexpr bool TryCheckedMul(T a, T b, T& result)
{
    return !__builtin_mul_overflow(a, b, &result);
}

/// a + b, or OverflowException.
template <CheckedInteger T> T CheckedAdd(T a, T b)
{
    T result{};
    if (!TryCheckedAdd(a, b, result))
        throw OverflowException(OVERFLOW_MESSAGE);
    return result;
}

/// a - b, or OverflowException.
template <CheckedInteger T> T CheckedSub(T a, T b)
{
    T result{};
    if (!TryCheckedSub(a, b, result))
        throw OverflowException(OVERFLOW_MESSAGE);
    return result;
}

/// a * b, or OverflowException.
template <CheckedInteger T> T CheckedMul(T a, T b)
{
    T result{};
    if (!TryCheckedMul(a, b, result))
        throw OverflowException(OVERFLOW_MESSAGE);
    return result;
}

/// -a, or OverflowException for the minimum value.
template <CheckedInteger T> T CheckedNeg(T a)
{
    if (a == std::numeric_limits<T>::min())
        throw OverflowException(OVERFLOW_MESSAGE);
    return -a;
}

/// A 64-bit value narrowed to 32 bits, or OverflowException when it does not fit.
inline int32_t CheckedNarrow(int64_t value)
{
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw OverflowException(OVERFLOW_MESSAGE);
    return static_cast<int32_t>(value);
}

/// A 64-bit value narrowed to 32 bits keeping the low bits (unchecked cast).
constexpr int32_t WrappingNarrow(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

} // namespace Engine
