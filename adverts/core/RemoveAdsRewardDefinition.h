#pragma once

#include "rewards/core/ARewardDefinition.h"

namespace Vesk::Adverts
{

/// The authored no-adverts reward.
class RemoveAdsRewardDefinition : public Vesk::Rewards::ARewardDefinition
{
public:
    /// A new, unclaimed no-adverts instance.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetRewardInstance() override;
};

} // namespace Vesk::Adverts
