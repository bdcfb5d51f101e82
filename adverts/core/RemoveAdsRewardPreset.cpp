/*
 * Generates the reward without consulting the context or simplify, replacing whatever the caller's
 * pointer held before.
 */
#include "adverts/core/RemoveAdsRewardPreset.h"

#include "adverts/core/RemoveAdsRewardInstance.h"

namespace Vesk::Adverts
{

bool RemoveAdsRewardPreset::TryGenerateReward(RewardPtr& reward, bool /*simplify*/, const ContextPtr& /*context*/)
{
    reward = Engine::MakeObject<RemoveAdsRewardInstance>();
    return true;
}

} // namespace Vesk::Adverts
