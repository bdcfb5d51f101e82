/*
 * Reports success with a new empty instance per call, so giving nothing does not count as failure.
 */
#include "rewards/generators/EmptyRewardPreset.h"

#include "rewards/core/EmptyRewardInstance.h"

namespace Vesk::Rewards::Generators
{

bool EmptyRewardPreset::TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&)
{
    reward = Engine::MakeObject<EmptyRewardInstance>();
    return true;
}

} // namespace Vesk::Rewards::Generators
