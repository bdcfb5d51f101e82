/*
 * Holds the out-of-line part of the checked int arithmetic: a result outside the int range is
 * logged and replaced by the nearer limit.
 */
#include "currency/model/CurrencyArithmetic.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/diagnostics/Log.h"
#include "platform/text/IntegerMath.h"

namespace Vesk::CurrencySystem::CurrencyArithmetic
{
namespace
{
constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
} // namespace

int32_t Detail::Saturated(int64_t exact, const char* operation)
{
    // The exact result is already known to be out of range, so its sign alone picks the limit.
    const int32_t limit = exact > 0 ? MAX : MIN;
    ENGINE_LOG_ERROR(std::string("[CurrencyArithmetic] ") + operation +
                     " overflows the int range: " + std::to_string(exact) + " saturated to " + std::to_string(limit));
    return limit;
}

int32_t Multiply(int32_t a, int32_t b)
{
    int32_t result = 0;
    if (Engine::TryCheckedMul(a, b, result))
        return result;
    // Widening one factor first keeps the product exact: 100000 * 50000 is 5000000000, which
    // saturates to 2147483647.
    return Detail::Saturated(static_cast<int64_t>(a) * b, "Multiply");
}

int32_t SaturateWhole(double whole)
{
    // NaN compares false with both limits, so without this test it would reach the cast below,
    // which is undefined for it.
    if (std::isnan(whole))
    {
        ENGINE_LOG_ERROR("[CurrencyArithmetic] Multiply gave no number - using 0");
        return 0;
    }
    if (whole > static_cast<double>(MAX) || whole < static_cast<double>(MIN))
    {
        const int32_t limit = whole > 0 ? MAX : MIN;
        ENGINE_LOG_ERROR("[CurrencyArithmetic] Multiply overflows the int range - saturated to " +
                         std::to_string(limit));
        return limit;
    }
    // The cast drops any fraction, so callers round beforehand.
    return static_cast<int32_t>(whole);
}

} // namespace Vesk::CurrencySystem::CurrencyArithmetic
