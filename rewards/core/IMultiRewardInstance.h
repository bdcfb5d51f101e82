#pragma once

#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::Interface
{

/// A reward made of child rewards, in order.
class IMultiRewardInstance : public virtual IRewardInstance
{
public:
    /// The list of child instances (none when the list is missing; children are never null).
    virtual Engine::Ptr<RewardInstanceList> Rewards() const = 0;
};

} // namespace Vesk::Rewards::Interface
