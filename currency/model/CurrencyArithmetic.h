#pragma once

// Balance arithmetic of the currency number types: ints add, subtract and multiply checked, and a result beyond the
// int range is logged and saturated instead of wrapping a balance or throwing in the middle of a payment.

#include <cstdint>
#include <type_traits>

#include "platform/text/IntegerMath.h"
#include "utils/arithmetic/Operator.h"
#include "utils/math/MathHelper.h"

namespace Vesk::CurrencySystem::CurrencyArithmetic
{

using RoundingMode = Vesk::Utils::Helpers::MathHelper::RoundingMode;

namespace Detail
{
// The logged saturation of an exact result beyond the int range; out of line, since balances seldom overflow.
int32_t Saturated(int64_t exact, const char* operation);
} // namespace Detail

/// a + b, saturated (and logged) beyond the int range.
inline int32_t Add(int32_t a, int32_t b)
{
    int32_t result = 0;
    if (Engine::TryCheckedAdd(a, b, result)) [[likely]]
        return result;
    return Detail::Saturated(static_cast<int64_t>(a) + b, "Add");
}
/// a - b, saturated (and logged) beyond the int range.
inline int32_t Subtract(int32_t a, int32_t b)
{
    int32_t result = 0;
    if (Engine::TryCheckedSub(a, b, result)) [[likely]]
        return result;
    return Detail::Saturated(static_cast<int64_t>(a) - b, "Subtract");
}
/// a * b, saturated (and logged) beyond the int range.
int32_t Multiply(int32_t a, int32_t b);
/// A whole product brought into the int range: saturated (and logged) beyond it, NaN logged as 0.
int32_t SaturateWhole(double whole);

/// a + b of any currency number type (plain for floating point).
template <class T> T Add(T a, T b)
{
    if constexpr (std::is_same_v<T, int32_t>)
        return Add(a, b);
    else
        return Vesk::Utils::NumericUtils::Operator<>::Add(a, b);
}
/// a - b of any currency number type (plain for floating point).
template <class T> T Subtract(T a, T b)
{
    if constexpr (std::is_same_v<T, int32_t>)
        return Subtract(a, b);
    else
        return Vesk::Utils::NumericUtils::Operator<>::Subtract(a, b);
}

/// v * s by the table of the amounts: for ints the product of a floating factor rounded (by the mode, else to
/// nearest even) and saturated; for floating point the bundle's product (whole with a mode).
template <class T, class S> T Multiply(T value, S scalar)
{
    using Vesk::Utils::NumericUtils::Operator;
    if constexpr (std::is_same_v<T, int32_t> && std::is_same_v<S, int32_t>)
        return Multiply(value, scalar);
    else if constexpr (std::is_same_v<T, int32_t> && std::is_same_v<S, float>)
        return SaturateWhole(static_cast<double>(
            Vesk::Utils::Helpers::MathHelper::RoundWhole(static_cast<float>(value) * scalar, RoundingMode::Nearest)));
    else if constexpr (std::is_same_v<T, int32_t>)
        return SaturateWhole(Vesk::Utils::Helpers::MathHelper::RoundWhole(
            static_cast<double>(value) * static_cast<double>(scalar), RoundingMode::Nearest));
    else
        return Operator<>::Multiply<T>(value, scalar);
}

/// v * s rounded by the mode (an int factor of an int ignores it).
template <class T, class S> T Multiply(T value, S scalar, RoundingMode roundingMode)
{
    using Vesk::Utils::NumericUtils::Operator;
    Vesk::Utils::Helpers::MathHelper::ValidateRoundingMode(roundingMode);
    if constexpr (std::is_same_v<T, int32_t> && std::is_same_v<S, int32_t>)
        return Multiply(value, scalar);
    else if constexpr (std::is_same_v<T, int32_t> && std::is_same_v<S, float>)
        return SaturateWhole(static_cast<double>(
            Vesk::Utils::Helpers::MathHelper::RoundWhole(static_cast<float>(value) * scalar, roundingMode)));
    else if constexpr (std::is_same_v<T, int32_t>)
        return SaturateWhole(Vesk::Utils::Helpers::MathHelper::RoundWhole(
            static_cast<double>(value) * static_cast<double>(scalar), roundingMode));
    else
        return Operator<>::Multiply<T>(value, scalar, roundingMode);
}

} // namespace Vesk::CurrencySystem::CurrencyArithmetic
