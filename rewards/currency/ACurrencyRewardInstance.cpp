/*
 * Compares currency rewards by their amounts and describes the part of their saved form that does
 * not depend on the number type.
 */
#include "rewards/currency/ACurrencyRewardInstance.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Rewards::CurrencyRewards
{

bool ACurrencyRewardInstance::RewardEquals(const Comparing::IRewardComparable* other) const
{
    // A cross-cast between two interfaces of one object; null and other kinds of reward both end
    // as unequal.
    const auto* currencyReward = dynamic_cast<const ICurrencyRewardInstance*>(other);
    if (currencyReward == nullptr)
        return false;
    const Engine::Ptr<CurrencySystem::ICurrencyAmount<>> otherAmount = currencyReward->CurrencyAmount();
    return CurrencyAmount()->CompareTo(otherAmount.get()) == 0;
}

void ACurrencyRewardInstance::DescribeJson(Serialization::JsonDescription<ACurrencyRewardInstance>& json)
{
    json.Base<ARewardInstance>();
    json.Member("currencyDefinition", &ACurrencyRewardInstance::currencyDefinition);
}

} // namespace Vesk::Rewards::CurrencyRewards
