#pragma once

// Operations over reward trees that concern currency instances: amounts and definitions to instances, finding,
// summing (with the pending display updates), multiplying and animating currency instances, and filtering lists.
// Walks are depth first in child order; holders are not unwrapped unless said. "Int or double instance" means a
// CurrencyIntRewardInstance or CurrencyDoubleRewardInstance (or a subclass), "the same currency" the same definition
// object.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/ICurrencyAmount.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "rewards/core/IEmptyRewardInstance.h"
#include "rewards/core/IHiddenRewardInstance.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/ICurrencyRewardDefinition.h"

namespace Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods
{

using CurrencyDefinitionList = std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>>;
using CurrencyRewardList = std::vector<Engine::Ptr<ICurrencyRewardInstance>>;
using CurrencyDefinitionFilter = std::function<bool(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>&)>;

/// A new instance of the amount.
Engine::Ptr<CurrencyIntRewardInstance> ToRewardInstance(const CurrencySystem::ICurrencyAmount<int32_t>& amount);
Engine::Ptr<CurrencyDoubleRewardInstance> ToRewardInstance(const CurrencySystem::ICurrencyAmount<double>& amount);
/// A double amount gives a double instance, an int amount an int instance; anything else (or none) null.
Engine::Ptr<Interface::IRewardInstance> ToRewardInstance(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount);
/// The definition's CreateReward(false): its chance test applies, an empty instance when it fails; null for none.
Engine::Ptr<Interface::IRewardInstance> ToRewardInstance(const Engine::Ptr<ICurrencyRewardDefinition>& definition);
/// Null for no definitions; one gives its instance; several a new multi instance of every result in order.
Engine::Ptr<Interface::IRewardInstance>
ToRewardInstance(std::span<const Engine::Ptr<ICurrencyRewardDefinition>> definitions);
/// Null for no definitions (even with a multi instance given); otherwise every result appended to the multi
/// instance (made at the first result when none was given), which is answered.
Engine::Ptr<MultiRewardInstance>
ToRewardInstanceAppend(std::span<const Engine::Ptr<ICurrencyRewardDefinition>> definitions,
                       Engine::Ptr<MultiRewardInstance> multiRewardInstance);

/// Appends the currency of every int or double instance of the tree (duplicates kept); the list is made at the first
/// find; still null when nothing was found and none was given.
Engine::Ptr<CurrencyDefinitionList>
ExtractCurrencyDefinitions(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                           Engine::Ptr<CurrencyDefinitionList> destList);
/// One int or double instance per currency and number type, in order of first appearance, each the tree's first
/// one of it, changed in place to hold the total (callers pass trees they own). With markAsClaimed every instance
/// is marked claimed and every multi instance with a child list becomes claimed when all its children are.
Engine::Ptr<CurrencyRewardList>
ExtractAndSumUpCurrencyInstances(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, bool markAsClaimed,
                                 Engine::Ptr<CurrencyRewardList> destList);
/// Every int or double instance of the tree, once for each entry of searchForList that is its currency.
Engine::Ptr<CurrencyRewardList>
ExtractSpecificCurrencyRewards(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                               const CurrencyDefinitionList& searchForList, Engine::Ptr<CurrencyRewardList> destList);
/// The first int or double instance of the currency, else null.
Engine::Ptr<ICurrencyRewardInstance>
ExtractCurrencyRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                              const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition);
/// Whether a currency instance of the tree has the currency (false for none).
bool ContainsCurrency(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                      const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition);
/// The first currency instance of the currency, or false with null.
bool TryExtractCurrencyRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                      const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                                      Engine::Ptr<ICurrencyRewardInstance>& currencyReward);
/// The same among the instances of number type T.
template <class T>
bool TryExtractCurrencyRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                      const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                                      Engine::Ptr<CurrencyRewardInstance<T>>& currencyReward);

/// Adds the amount to the multi instance's first instance of its currency (its pending update of the same number
/// type grows with it), or appends a new instance of it.
void AddOrSumUpCurrencyReward(const Engine::Ptr<MultiRewardInstance>& multiRewardInstance,
                              const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount);
/// FlattenAndSimplifyCurrenciesToList as one instance: its only entry, a new multi instance over several, or a new
/// empty instance for none.
Engine::Ptr<Interface::IRewardInstance>
FlattenAndSimplifyCurrencies(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);
/// The leaves of a copy of the tree with each currency summed into its first occurrence (the caller's tree is not
/// changed).
Engine::Ptr<RewardInstanceList>
FlattenAndSimplifyCurrenciesToList(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);

/// A new list of the rewards that are not a T, in order.
template <class T>
RewardInstanceList FilterOutRewardOfType(std::span<const Engine::Ptr<Interface::IRewardInstance>> rewards)
{
    RewardInstanceList kept;
    for (const auto& reward : rewards)
        if (!std::dynamic_pointer_cast<T>(reward))
            kept.push_back(reward);
    return kept;
}
inline RewardInstanceList FilterOutEmptyRewards(std::span<const Engine::Ptr<Interface::IRewardInstance>> rewards)
{
    return FilterOutRewardOfType<Interface::IEmptyRewardInstance>(rewards);
}
inline RewardInstanceList FilterOutHiddenRewards(std::span<const Engine::Ptr<Interface::IRewardInstance>> rewards)
{
    return FilterOutRewardOfType<Interface::IHiddenRewardInstance>(rewards);
}

/// Sums each currency of a flat list into its first occurrence and removes the others (other entries keep their
/// order).
void SumUpCurrencyRewardInstances(RewardInstanceList* rewards);
/// Adds currencyReward's amount to target's when both are of one currency (false otherwise); two pending updates of
/// one number type become one on target's pocket.
bool TrySumUp(ICurrencyRewardInstance& target, const ICurrencyRewardInstance& currencyReward);
/// Adds the leaves of the instance (not a copy) to the multi instance: currencies above zero summed into it,
/// others at or below zero dropped, other leaves appended.
void SimplifyAndAdd(const Engine::Ptr<MultiRewardInstance>& multiRewardInstance,
                    const Engine::Ptr<Interface::IRewardInstance>& rewardInstance);
/// Multiplies the currency amounts of the instance or of a multi instance's children (nested multi instances too
/// when includeNestedCurrencies), those the filter accepts when one is given: int currencies in single precision
/// rounded half to even, double ones exactly.
void MultiplyCurrencies(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, float multiplier,
                        bool includeNestedCurrencies, const CurrencyDefinitionFilter& currencyFilter = nullptr);
/// A double instance of the amount for a fractional currency, an int instance of it narrowed to 32 bits for a
/// whole-number one; null for none or another kind.
Engine::Ptr<ICurrencyRewardInstance>
CreateCurrencyRewardInstance(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                             int64_t amount);
/// Plays the pending updates of the claimed currencies of the tree, summed per currency, from the position.
void AnimateClaimedCurrencies(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                              Engine::Vector3 fromPosition);

namespace Detail
{
// The first currency instance of the currency that `accepts`, depth first.
Engine::Ptr<ICurrencyRewardInstance>
FindCurrencyReward(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                   const CurrencySystem::ABaseCurrencyDefinition* currencyDefinition,
                   const std::function<bool(const ICurrencyRewardInstance&)>& accepts);
} // namespace Detail

template <class T>
bool TryExtractCurrencyRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                      const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                                      Engine::Ptr<CurrencyRewardInstance<T>>& currencyReward)
{
    currencyReward = std::dynamic_pointer_cast<CurrencyRewardInstance<T>>(
        Detail::FindCurrencyReward(rewardInstance, currencyDefinition.get(), [](const ICurrencyRewardInstance& found) {
            return dynamic_cast<const CurrencyRewardInstance<T>*>(&found) != nullptr;
        }));
    return currencyReward != nullptr;
}

} // namespace Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods
