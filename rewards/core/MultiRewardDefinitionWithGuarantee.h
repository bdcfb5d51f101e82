#pragma once

#include <cstdint>

#include "rewards/core/MultiRewardDefinition.h"

namespace Vesk::Rewards
{

/// A multi definition whose first rolls hand out its guaranteed definitions one by one, each in place of the first
/// rolled reward. The counters live in this object only: they are neither authored nor saved.
class MultiRewardDefinitionWithGuarantee : public MultiRewardDefinition
{
public:
    /// The definitions handed out in order, one per roll ("GuaranteedRewards").
    Engine::Ptr<RewardDefinitionList> GuaranteedRewards;

    /// Copies the base's values as `CopyValuesTo` does (none: the defaults) and keeps the given list object.
    MultiRewardDefinitionWithGuarantee(const Engine::Ptr<MultiRewardDefinition>& baseMultiReward,
                                       Engine::Ptr<RewardDefinitionList> guaranteedRewards);

    /// The multi roll; while guarantees remain, a new multi instance of the next guaranteed reward followed by the
    /// roll's children from the second on.
    Engine::Ptr<Interface::IRewardInstance> GetSingleRewardInstance() override;

    /// Also reads "GuaranteedRewards", a list of inline definitions.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    int32_t _guaranteeClaimedCounter = 0;
    int32_t _currentGuaranteeIndex = 0;
};

} // namespace Vesk::Rewards
