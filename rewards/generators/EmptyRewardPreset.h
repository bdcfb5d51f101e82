#pragma once

#include "rewards/generators/ARewardPreset.h"

namespace Vesk::Rewards::Generators
{

/// A preset that gives nothing: an empty instance.
class EmptyRewardPreset : public ARewardPreset
{
public:
    /// A new empty instance; true.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;
};

} // namespace Vesk::Rewards::Generators
