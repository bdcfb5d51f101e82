#pragma once

#include "rewards/generators/ARewardPreset.h"

namespace Vesk::Adverts
{

/// A generator record's no-adverts reward.
class RemoveAdsRewardPreset : public Vesk::Rewards::Generators::ARewardPreset
{
public:
    /// Always true with a new, unclaimed no-adverts instance.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;
};

} // namespace Vesk::Adverts
