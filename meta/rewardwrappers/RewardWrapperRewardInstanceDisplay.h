#pragma once

#include "meta/rewardwrappers/RewardWrapperRewardDisplay.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Cogfront
{

/// Shows a wrapper reward through its wrapper display; other rewards are not its kind.
class RewardWrapperRewardInstanceDisplay : public Vesk::Rewards::Display::ABaseRewardInstanceDisplay
{
public:
    Engine::Weak<RewardWrapperRewardDisplay> WrapperDisplay;

    /// True for a wrapper reward.
    bool CanDisplay(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance) const override;
    /// Gives a wrapper reward's definition and amount to the wrapper display; anything else is ignored.
    void DisplayRewardInstance(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance) override;
};

} // namespace Cogfront
