#pragma once

#include <cstdint>

#include "progression/conditions/AConstComparingCondition.h"

namespace Vesk::Conditions
{

/// A comparing condition over a 64-bit integer with an authored activation value.
class ALongCondition : public AConstComparingCondition<int64_t>
{
};

} // namespace Vesk::Conditions
