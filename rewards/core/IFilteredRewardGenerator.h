#pragma once

#include <functional>

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards
{

/// A generator that can exclude results: it answers a reward the filter accepts, or false.
class IFilteredRewardGenerator
{
public:
    virtual ~IFilteredRewardGenerator() = default;
    virtual bool
    TryCreateRewardWithException(const std::function<bool(const Engine::Ptr<Interface::IRewardInstance>&)>& filter,
                                 Engine::Ptr<Interface::IRewardInstance>& rewardInstance) = 0;
};

} // namespace Vesk::Rewards
