#pragma once

#include "rewards/core/ABaseRandomAmountRewardDefinition.h"

namespace Vesk::Rewards
{

/// A random-amount definition whose instance is its single reward rolled `GetAmount` times.
class ARandomAmountRewardDefinition : public ABaseRandomAmountRewardDefinition
{
public:
    /// Null for an amount of 0 or less; the single reward for 1; otherwise the non-null results of that many rolls:
    /// null for none, the one instance alone, or a new multi instance over them in order.
    Engine::Ptr<Interface::IRewardInstance> GetRewardInstance() override;
    /// One roll of the reward, or null for nothing.
    virtual Engine::Ptr<Interface::IRewardInstance> GetSingleRewardInstance() = 0;

protected:
    using ABaseRandomAmountRewardDefinition::ABaseRandomAmountRewardDefinition;
};

} // namespace Vesk::Rewards
