/*
 * Decides when two reward instances count as the same key: comparable rewards judge by content,
 * all others by object identity.
 */
#include "rewards/core/RewardComparer.h"

#include "rewards/core/IRewardComparable.h"

namespace Vesk::Rewards::Comparing
{

bool RewardComparer::Equals(const Engine::Ptr<Interface::IRewardInstance>& first,
                            const Engine::Ptr<Interface::IRewardInstance>& second) const
{
    const auto* firstComparable = dynamic_cast<const IRewardComparable*>(first.get());
    const auto* secondComparable = dynamic_cast<const IRewardComparable*>(second.get());
    if (firstComparable != nullptr && secondComparable != nullptr)
        return firstComparable->RewardEquals(secondComparable);
    if (!first || !second)
        return !first && !second;
    // Casting to void yields the address of the complete object, whichever base subobject each
    // pointer refers to.
    return dynamic_cast<const void*>(first.get()) == dynamic_cast<const void*>(second.get());
}

int32_t RewardComparer::GetHashCode(const Engine::Ptr<Interface::IRewardInstance>& /*rewardInstance*/) const
{
    // Distinct objects can be equal through RewardEquals, and equal keys must hash alike.
    return 0;
}

} // namespace Vesk::Rewards::Comparing
