/*
 * Applies the simplify flag at the end of a generation; a null reward passes through unchanged, so
 * callers need not test for one first.
 */
#include "rewards/generators/GeneratorSimplification.h"

#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Vesk::Rewards::Generators
{

Engine::Ptr<Interface::IRewardInstance> SimplifyGeneratedReward(const Engine::Ptr<Interface::IRewardInstance>& reward,
                                                                bool simplify)
{
    if (!simplify || !reward)
        return reward;
    return CurrencyRewards::CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(reward);
}

} // namespace Vesk::Rewards::Generators
