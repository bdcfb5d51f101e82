#pragma once

#include <cstdint>

#include "progression/conditions/AConstComparingCondition.h"

namespace Vesk::Conditions
{

/// A comparing condition over a 32-bit integer with an authored activation value.
class AIntCondition : public AConstComparingCondition<int32_t>
{
};

} // namespace Vesk::Conditions
