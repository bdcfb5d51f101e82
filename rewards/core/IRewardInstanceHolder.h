#pragma once

#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::Interface
{

/// A reward that wraps another one (offer instances): claiming and walking go through the wrapped instance.
class IRewardInstanceHolder : public virtual IRewardInstance
{
public:
    /// The wrapped instance.
    virtual Engine::Ptr<IRewardInstance> RewardInstance() const = 0;
};

} // namespace Vesk::Rewards::Interface
