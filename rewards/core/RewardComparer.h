#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::Comparing
{

/// Equality of reward instances: comparable rewards decide themselves, others are equal only to themselves. Every
/// hash is 0, so hashed containers keyed through it compare every key with `Equals`.
struct RewardComparer
{
    /// first's RewardEquals(second) when both are comparable; else null equals only null; else identity.
    bool Equals(const Engine::Ptr<Interface::IRewardInstance>& first,
                const Engine::Ptr<Interface::IRewardInstance>& second) const;
    /// 0 for every instance.
    int32_t GetHashCode(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const;

    /// As `Equals`, for hashed containers.
    bool operator()(const Engine::Ptr<Interface::IRewardInstance>& first,
                    const Engine::Ptr<Interface::IRewardInstance>& second) const
    {
        return Equals(first, second);
    }
    /// As `GetHashCode`, for hashed containers.
    size_t operator()(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const
    {
        return static_cast<size_t>(GetHashCode(rewardInstance));
    }
};

} // namespace Vesk::Rewards::Comparing
