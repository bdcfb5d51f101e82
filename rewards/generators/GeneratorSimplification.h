#pragma once

#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::Generators
{

/// `reward` with its currencies flattened and summed when `simplify` is set (a new tree), else `reward` itself.
Engine::Ptr<Interface::IRewardInstance> SimplifyGeneratedReward(const Engine::Ptr<Interface::IRewardInstance>& reward,
                                                                bool simplify);

} // namespace Vesk::Rewards::Generators
