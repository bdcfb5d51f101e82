#pragma once

#include <cstdint>

#include "meta/rewardwrappers/RewardWrapperVisualDefinition.h"
#include "rewards/core/ARewardInstance.h"
#include "rewards/core/IRewardComparable.h"

namespace Cogfront
{

/// A reward shown as a number of items of one skinned kind. It adds no analytics rows.
class RewardWrapperRewardInstance : public Vesk::Rewards::ARewardInstance,
                                    public Vesk::Rewards::Comparing::IRewardComparable
{
public:
    RewardWrapperRewardInstance(Engine::Ptr<RewardWrapperVisualDefinition> definition, int32_t amount)
        : Amount(amount), m_WrapperDefinition(std::move(definition))
    {
    }

    int32_t Amount = 0;
    Engine::Ptr<RewardWrapperVisualDefinition> m_WrapperDefinition;

    const Engine::Ptr<RewardWrapperVisualDefinition>& WrapperDefinition() const { return m_WrapperDefinition; }

    /// A new, unclaimed instance of the same amount and definition, whatever the depth.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetCopy(bool deepCopy) const override;
    /// True for another wrapper reward of the same amount and the same definition.
    bool RewardEquals(const Vesk::Rewards::Comparing::IRewardComparable* other) const override;
};

} // namespace Cogfront
