/*
 * Enters the reward divider and its type dividers in the type registry. Authored assets name a
 * class by the string given here as their "$type". A type that declares a divider base comes after
 * that base, and the abstract bases have no factory.
 */
#include "rewards/divider/DividerTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "rewards/divider/IntCurrencyDivider.h"
#include "rewards/divider/RewardDivider.h"
#include "rewards/divider/SingleIntCurrencyDivider.h"

namespace Vesk::Rewards
{

void RegisterDividerTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.Rewards.";
    types.Register<RewardDivider>(prefix + "RewardDivider").Base<Core::Data::EnhancedScriptableObject>().Factory();
    types.Register<ARewardTypeDivider<>>(prefix + "ARewardTypeDivider")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Abstract();
    // The name spells out a closed generic: one type argument, given in brackets with its full
    // name. It has to match this exact text wherever the base is looked up by name.
    types
        .Register<ARewardTypeDivider<CurrencyRewards::CurrencyIntRewardInstance>>(
            prefix + "ARewardTypeDivider`1[Vesk.Rewards.CurrencyRewards.CurrencyIntRewardInstance]")
        .Base<ARewardTypeDivider<>>()
        .Abstract();
    types.Register<SingleIntCurrencyDivider>(prefix + "SingleIntCurrencyDivider")
        .Base<ARewardTypeDivider<CurrencyRewards::CurrencyIntRewardInstance>>()
        .Factory();
    types.Register<IntCurrencyDivider>(prefix + "IntCurrencyDivider").Base<ARewardTypeDivider<>>().Factory();
}

} // namespace Vesk::Rewards
