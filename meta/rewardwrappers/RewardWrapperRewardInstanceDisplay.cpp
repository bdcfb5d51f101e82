/*
 * Links the general reward display to the wrapper display: a cast decides whether a reward is of
 * this kind.
 */
#include "meta/rewardwrappers/RewardWrapperRewardInstanceDisplay.h"

#include "meta/rewardwrappers/RewardWrapperRewardInstance.h"

namespace Cogfront
{

bool RewardWrapperRewardInstanceDisplay::CanDisplay(
    const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance) const
{
    return std::dynamic_pointer_cast<RewardWrapperRewardInstance>(rewardInstance) != nullptr;
}

void RewardWrapperRewardInstanceDisplay::DisplayRewardInstance(
    const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance)
{
    const auto wrapper = std::dynamic_pointer_cast<RewardWrapperRewardInstance>(rewardInstance);
    const Engine::Ptr<RewardWrapperRewardDisplay> display = WrapperDisplay.lock();
    // Tested here as well, so the method does not depend on CanDisplay having been called.
    if (!wrapper || !Engine::IsAlive(display))
        return;
    // The kind goes first because SetAmount refreshes the images too; in the reverse order it
    // would first apply the old kind's sprites.
    display->SetWrapperDefinition(wrapper->WrapperDefinition());
    display->SetAmount(wrapper->Amount);
}

} // namespace Cogfront
