#pragma once

// Whole amounts (prices, rewards) from curve results, which may be NaN (a negative x under a fractional power),
// negative or beyond the int range.

#include <cstdint>
#include <string_view>

#include "utils/math/MathHelper.h"

namespace Cogfront::FunctionResults
{

/// `value` rounded by the mode into 0 to 2147483647: NaN gives 0 with an error, a negative result 0 and one above the
/// int range 2147483647, each with a warning; `what` names the amount in the message ("Upgrade price").
int32_t
ToAmount(float value, std::string_view what,
         Vesk::Utils::Helpers::MathHelper::RoundingMode mode = Vesk::Utils::Helpers::MathHelper::RoundingMode::Nearest);

} // namespace Cogfront::FunctionResults
