/*
 * Copies and compares wrapper rewards by their amount and definition pointer.
 */
#include "meta/rewardwrappers/RewardWrapperRewardInstance.h"

namespace Cogfront
{

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> RewardWrapperRewardInstance::GetCopy(bool /*deepCopy*/) const
{
    // The copy shares the definition with its source and has its own amount.
    return Engine::MakeObject<RewardWrapperRewardInstance>(m_WrapperDefinition, Amount);
}

bool RewardWrapperRewardInstance::RewardEquals(const Vesk::Rewards::Comparing::IRewardComparable* other) const
{
    // The cast yields null for a null argument as well as for another reward type, so both compare
    // as unequal.
    const auto* wrapper = dynamic_cast<const RewardWrapperRewardInstance*>(other);
    return wrapper != nullptr && wrapper->Amount == Amount && wrapper->m_WrapperDefinition == m_WrapperDefinition;
}

} // namespace Cogfront
