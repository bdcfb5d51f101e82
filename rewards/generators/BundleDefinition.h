#pragma once

#include "rewards/generators/ARecordRewardGenerator.h"
#include "rewards/generators/GeneratorRecord.h"

namespace Vesk::Rewards::Generators
{

/// A generator that gives the rewards of all its records at once.
class BundleDefinition : public ARecordRewardGenerator<GeneratorRecord>
{
public:
    /// Every record's reward in order (availability not asked, simplify applied to the result): the one reward when
    /// exactly one was made, else a multi instance over them (empty when none). Always true.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;
};

} // namespace Vesk::Rewards::Generators
