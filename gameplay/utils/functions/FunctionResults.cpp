/*
 * Turns a curve result into a whole amount by rounding first and testing the rounded value, so
 * that whatever cannot become an int has returned before the final cast.
 */
#include "gameplay/utils/functions/FunctionResults.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Cogfront::FunctionResults
{

namespace
{

const std::string& Header()
{
    static const std::string header = Vesk::Core::LogHeader::Make("FunctionResults");
    return header;
}

} // namespace

int32_t ToAmount(float value, std::string_view what, Vesk::Utils::Helpers::MathHelper::RoundingMode mode)
{
    const float rounded = Vesk::Utils::Helpers::MathHelper::Round(value, mode);
    if (std::isnan(rounded))
    {
        VDEBUG_LOG_ERROR(fmt::format("{}{} is not a number; 0 is used", Header(), what));
        return 0;
    }
    // -0.4 rounds to -0 in the nearest mode, which is not below 0, so it becomes 0 without a
    // warning.
    if (rounded < 0.0f)
    {
        VDEBUG_LOG_WARNING(fmt::format("{}{} is {} and cannot be negative; 0 is used", Header(), what, value));
        return 0;
    }
    // 2^31 is the first float beyond the int range.
    if (rounded >= 2147483648.0f)
    {
        VDEBUG_LOG_WARNING(fmt::format("{}{} is {}, beyond the int range; {} is used", Header(), what, value,
                                       std::numeric_limits<int32_t>::max()));
        return std::numeric_limits<int32_t>::max();
    }
    // NaN, negatives and values from 2^31 up are gone by now, so the cast is defined.
    return static_cast<int32_t>(rounded);
}

} // namespace Cogfront::FunctionResults
