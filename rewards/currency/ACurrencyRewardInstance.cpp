#include "rewards/currency/ACurrencyRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{

bool ACurrencyRewardInstance::RewardEquals(const Comparing::IRewardComparable* other) const
{
    const auto* currencyReward = dynamic_cast<const ICurrencyRewardInstance*>(other);
    if (currencyReward == nullptr)
        return false;
    const Engine::Ptr<CurrencySystem::ICurrencyAmount<>> otherAmount = currencyReward->CurrencyAmount();
    return CurrencyAmount()->CompareTo(otherAmount.get()) == 0;
}

} // namespace Vesk::Rewards::CurrencyRewards
