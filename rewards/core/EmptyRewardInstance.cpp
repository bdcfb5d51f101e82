/*
 * Models a reward of nothing, which still carries its claimed flag through copies and the saved
 * form.
 */
#include "rewards/core/EmptyRewardInstance.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Rewards
{

Engine::Ptr<Interface::IRewardInstance> EmptyRewardInstance::GetCopy(bool /*deepCopy*/) const
{
    auto copy = Engine::MakeObject<EmptyRewardInstance>();
    copy->SetIsClaimed(IsClaimed());
    return copy;
}

bool EmptyRewardInstance::RewardEquals(const Comparing::IRewardComparable* other) const
{
    // The claimed flag plays no part, and a null `other` gives false because dynamic_cast of null
    // is null.
    return dynamic_cast<const EmptyRewardInstance*>(other) != nullptr;
}

void EmptyRewardInstance::DescribeJson(Serialization::JsonDescription<EmptyRewardInstance>& json)
{
    json.Base<ARewardInstance>();
}

} // namespace Vesk::Rewards
