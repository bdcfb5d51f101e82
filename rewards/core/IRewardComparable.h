#pragma once

namespace Vesk::Rewards::Comparing
{

/// A reward that knows when another reward is the same reward.
class IRewardComparable
{
public:
    virtual ~IRewardComparable() = default;
    /// Whether `other` is the same reward (null is never).
    virtual bool RewardEquals(const IRewardComparable* other) const = 0;
};

} // namespace Vesk::Rewards::Comparing
