/*
 * Reads, sums, scales and animates the currency instances held in a tree of rewards. Lookups go
 * through WalkCurrencyRewardTree, mostly by way of Detail::FindCurrencyReward, while summing and
 * multiplying use recursions of their own. An instance carries an amount and may carry a pending
 * display update, and the merging helpers build a replacement update so that both show the same
 * total. ExtractAndSumUpCurrencyInstances, MultiplyCurrencies, TrySumUp and
 * AddOrSumUpCurrencyReward write into the instances they are given; the FlattenAndSimplify
 * functions and AnimateClaimedCurrencies work on a copy. Lists passed as destList are created at
 * the first find, so a null result means nothing was found.
 */
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

#include <optional>

#include "currency/model/ACurrencyPocket.h"
#include "currency/model/CurrencyArithmetic.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "platform/text/IntegerMath.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/RewardUtils.h"

namespace Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods
{
namespace
{

using CurrencySystem::CurrencyPocketChangeEntry;
using CurrencySystem::IUpdateCurrencyDisplayValue;

// An int or double instance: a CurrencyIntRewardInstance or CurrencyDoubleRewardInstance (or a subclass).
bool IsIntOrDoubleCurrencyReward(const Interface::IRewardInstance& reward)
{
    return dynamic_cast<const CurrencyIntRewardInstance*>(&reward) != nullptr ||
           dynamic_cast<const CurrencyDoubleRewardInstance*>(&reward) != nullptr;
}

// Separates the two number types. Callers test IsIntOrDoubleCurrencyReward first, so false can be
// read as a double instance.
bool IsIntCurrencyReward(const Interface::IRewardInstance& reward)
{
    return dynamic_cast<const CurrencyIntRewardInstance*>(&reward) != nullptr;
}

// Visits every node of the tree depth first, a node before its children; `visit` answers false to stop the walk.
// Answers false when the walk was stopped.
bool WalkCurrencyRewardTree(const Engine::Ptr<Interface::IRewardInstance>& reward,
                            const std::function<bool(const Engine::Ptr<Interface::IRewardInstance>&)>& visit)
{
    // A null child counts as visited, so its siblings are still walked; a null root is a finished
    // walk that found nothing.
    if (!reward)
        return true;
    if (!visit(reward))
        return false;
    // The false of a stopped child walk is passed up through every level, so no later sibling or
    // cousin is visited after the match.
    if (const auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(reward))
        for (const auto& child : RewardUtils::Detail::ChildrenOf(*multi))
            if (!WalkCurrencyRewardTree(child, visit))
                return false;
    return true;
}

// A new valid entry on `pocket` of a change (delta, current), when `pending` is a change entry of T; else none.
template <class T>
Engine::Ptr<IUpdateCurrencyDisplayValue> GrownEntry(const Engine::Ptr<IUpdateCurrencyDisplayValue>& pending, T delta,
                                                    T current)
{
    // The cast gives null both for a missing update and for one of another number type, which lets
    // callers try int32_t and then double without checking first.
    const auto* entry = dynamic_cast<const CurrencyPocketChangeEntry<T>*>(pending.get());
    if (entry == nullptr)
        return nullptr;
    // Builds a new entry instead of changing the pending one, so whoever else holds the old entry
    // keeps seeing its old numbers. The pocket is carried over from it.
    return std::make_shared<CurrencyPocketChangeEntry<T>>(CurrencySystem::CurrencyChange<T>(delta, current),
                                                          entry->Pocket, true);
}

// target's pending update joined with another one of the same number type; none when they do not pair up.
template <class T>
Engine::Ptr<IUpdateCurrencyDisplayValue> JoinedEntries(const Engine::Ptr<IUpdateCurrencyDisplayValue>& target,
                                                       const Engine::Ptr<IUpdateCurrencyDisplayValue>& added)
{
    const auto* targetEntry = dynamic_cast<const CurrencyPocketChangeEntry<T>*>(target.get());
    const auto* addedEntry = dynamic_cast<const CurrencyPocketChangeEntry<T>*>(added.get());
    if (targetEntry == nullptr || addedEntry == nullptr)
        return nullptr;
    using CurrencySystem::CurrencyArithmetic::Add;
    // The added delta raises both numbers, and the added entry's own current value is ignored. A
    // target of delta 5, current 105 joined with an added delta of 3 becomes delta 8, current 108.
    return GrownEntry<T>(target,
                         Add<T>(targetEntry->CurrencyChange.ChangeDelta, addedEntry->CurrencyChange.ChangeDelta),
                         Add<T>(targetEntry->CurrencyChange.CurrentValue, addedEntry->CurrencyChange.ChangeDelta));
}

// The pending update raised by the amount's value, when both are of T; none otherwise.
template <class T>
Engine::Ptr<IUpdateCurrencyDisplayValue> RaisedEntry(const Engine::Ptr<IUpdateCurrencyDisplayValue>& pending,
                                                     const CurrencySystem::ICurrencyAmount<>& amount)
{
    // Amount and entry must both be of T. An int amount against a double entry yields none, and
    // the caller then leaves the pending update as it was.
    const auto* typedAmount = dynamic_cast<const CurrencySystem::ICurrencyAmount<T>*>(&amount);
    const auto* entry = dynamic_cast<const CurrencyPocketChangeEntry<T>*>(pending.get());
    if (typedAmount == nullptr || entry == nullptr)
        return nullptr;
    using CurrencySystem::CurrencyArithmetic::Add;
    return GrownEntry<T>(pending, Add<T>(entry->CurrencyChange.ChangeDelta, typedAmount->Value()),
                         Add<T>(entry->CurrencyChange.CurrentValue, typedAmount->Value()));
}

// Depth-first recursion behind ExtractAndSumUpCurrencyInstances. destList is a reference so that a
// list created deep in the tree is the same one the remaining siblings add to.
void ExtractAndSumUp(const Engine::Ptr<Interface::IRewardInstance>& reward, bool markAsClaimed,
                     Engine::Ptr<CurrencyRewardList>& destList)
{
    if (!reward)
        return;
    if (const auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(reward))
    {
        // Kept to tell a multi instance without a child list from one whose list is empty.
        const auto children = multi->Rewards();
        bool allClaimed = true;
        for (const auto& child : RewardUtils::Detail::ChildrenOf(*multi))
        {
            // The child must be handled before its claimed state is read, since this call is what
            // marks currencies and nested multi instances as claimed.
            ExtractAndSumUp(child, markAsClaimed, destList);
            if (child)
                allClaimed = allClaimed && child->IsClaimed();
        }
        // Null children do not count, but an unclaimed child that is not a currency keeps the
        // multi instance unclaimed. An empty child list leaves allClaimed true, so that multi
        // instance becomes claimed.
        if (markAsClaimed && children)
            multi->SetIsClaimed(allClaimed);
        return;
    }
    if (!IsIntOrDoubleCurrencyReward(*reward))
        return;
    const auto currencyReward = std::dynamic_pointer_cast<ICurrencyRewardInstance>(reward);
    // Marked before the merge below, so instances that are folded into an earlier one and do not
    // reach the list are claimed as well.
    if (markAsClaimed)
        currencyReward->SetIsClaimed(true);
    if (!destList)
        destList = std::make_shared<CurrencyRewardList>();
    // Int and double instances of one definition stay apart. Int 5, int 3 and double 0.5 of the
    // same currency end as two entries, 8 and 0.5.
    const bool whole = IsIntCurrencyReward(*reward);
    for (const auto& listed : *destList)
        if (IsIntCurrencyReward(*listed) == whole &&
            listed->CurrencyDefinition() == currencyReward->CurrencyDefinition())
        {
            // Writes the total into the listed instance itself, which is the one in the tree or in
            // the list the caller passed. The pending display updates are not joined here, unlike
            // in TrySumUp.
            listed->SetCurrencyAmount(listed->CurrencyAmount()->Add(*currencyReward->CurrencyAmount()));
            return;
        }
    destList->push_back(currencyReward);
}

void MultiplyCurrencyReward(ICurrencyRewardInstance& currencyReward, float multiplier,
                            const CurrencyDefinitionFilter& currencyFilter)
{
    // An empty std::function converts to false, so having no filter accepts each currency.
    if (currencyFilter && !currencyFilter(currencyReward.CurrencyDefinition()))
        return;
    currencyReward.SetCurrencyAmount(currencyReward.CurrencyAmount()->Multiply(multiplier));
}

// Direct currency children are scaled whatever the flag says; includeNestedCurrencies decides just
// whether multi instances among the children are entered. The recursion is reached when the flag
// is set, hence the literal true passed down. A null child fails both casts and is skipped.
void MultiplyCurrencyChildren(Interface::IMultiRewardInstance& multi, float multiplier, bool includeNestedCurrencies,
                              const CurrencyDefinitionFilter& currencyFilter)
{
    for (const auto& child : RewardUtils::Detail::ChildrenOf(multi))
    {
        if (const auto currencyReward = std::dynamic_pointer_cast<ACurrencyRewardInstance>(child))
            MultiplyCurrencyReward(*currencyReward, multiplier, currencyFilter);
        else if (const auto nested = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(child);
                 nested && includeNestedCurrencies)
            MultiplyCurrencyChildren(*nested, multiplier, true, currencyFilter);
    }
}

} // namespace

Engine::Ptr<CurrencyIntRewardInstance> ToRewardInstance(const CurrencySystem::ICurrencyAmount<int32_t>& amount)
{
    return Engine::MakeObject<CurrencyIntRewardInstance>(amount);
}

Engine::Ptr<CurrencyDoubleRewardInstance> ToRewardInstance(const CurrencySystem::ICurrencyAmount<double>& amount)
{
    return Engine::MakeObject<CurrencyDoubleRewardInstance>(amount);
}

Engine::Ptr<Interface::IRewardInstance> ToRewardInstance(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount)
{
    // A null amount fails both casts and falls through to the null result, so callers need no
    // check of their own.
    if (const auto* fractional = dynamic_cast<const CurrencySystem::ICurrencyAmount<double>*>(amount.get()))
        return ToRewardInstance(*fractional);
    if (const auto* whole = dynamic_cast<const CurrencySystem::ICurrencyAmount<int32_t>*>(amount.get()))
        return ToRewardInstance(*whole);
    return nullptr;
}

Engine::Ptr<Interface::IRewardInstance> ToRewardInstance(const Engine::Ptr<ICurrencyRewardDefinition>& definition)
{
    return definition ? definition->CreateReward(false) : nullptr;
}

Engine::Ptr<Interface::IRewardInstance>
ToRewardInstance(std::span<const Engine::Ptr<ICurrencyRewardDefinition>> definitions)
{
    if (definitions.empty())
        return nullptr;
    // A single definition gives its bare instance without a multi instance around it; with two or
    // more the result is wrapped even if just one of them yields a reward.
    if (definitions.size() == 1)
        return ToRewardInstance(definitions.front());
    return ToRewardInstanceAppend(definitions, nullptr);
}

Engine::Ptr<MultiRewardInstance>
ToRewardInstanceAppend(std::span<const Engine::Ptr<ICurrencyRewardDefinition>> definitions,
                       Engine::Ptr<MultiRewardInstance> multiRewardInstance)
{
    if (definitions.empty())
        return nullptr;
    // Definitions that are null or yield null are skipped. If none yields a reward and no multi
    // instance was given, the answer stays null.
    for (const auto& definition : definitions)
        if (auto reward = ToRewardInstance(definition))
        {
            if (!multiRewardInstance)
                multiRewardInstance = Engine::MakeObject<MultiRewardInstance>();
            multiRewardInstance->AddReward(std::move(reward));
        }
    return multiRewardInstance;
}

Engine::Ptr<CurrencyDefinitionList>
ExtractCurrencyDefinitions(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                           Engine::Ptr<CurrencyDefinitionList> destList)
{
    // destList is captured by reference because the list may be created inside the visitor and is
    // returned after the walk. The visitor always answers true so that the whole tree is covered.
    WalkCurrencyRewardTree(rewardInstance, [&destList](const Engine::Ptr<Interface::IRewardInstance>& reward) {
        if (IsIntOrDoubleCurrencyReward(*reward))
        {
            if (!destList)
                destList = std::make_shared<CurrencyDefinitionList>();
            destList->push_back(std::dynamic_pointer_cast<ICurrencyRewardInstance>(reward)->CurrencyDefinition());
        }
        return true;
    });
    return destList;
}

Engine::Ptr<CurrencyRewardList>
ExtractAndSumUpCurrencyInstances(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, bool markAsClaimed,
                                 Engine::Ptr<CurrencyRewardList> destList)
{
    ExtractAndSumUp(rewardInstance, markAsClaimed, destList);
    return destList;
}

Engine::Ptr<CurrencyRewardList>
ExtractSpecificCurrencyRewards(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                               const CurrencyDefinitionList& searchForList, Engine::Ptr<CurrencyRewardList> destList)
{
    WalkCurrencyRewardTree(rewardInstance, [&](const Engine::Ptr<Interface::IRewardInstance>& reward) {
        if (!IsIntOrDoubleCurrencyReward(*reward))
            return true;
        auto currencyReward = std::dynamic_pointer_cast<ICurrencyRewardInstance>(reward);
        // The loop goes on after a match, so a definition listed twice adds the same instance
        // twice. The entries share the tree's instances, and changing one changes the tree.
        for (const auto& searched : searchForList)
            if (searched == currencyReward->CurrencyDefinition())
            {
                if (!destList)
                    destList = std::make_shared<CurrencyRewardList>();
                destList->push_back(currencyReward);
            }
        return true;
    });
    return destList;
}

Engine::Ptr<ICurrencyRewardInstance>
ExtractCurrencyRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                              const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition)
{
    // The predicate skips instances of the right currency that are neither int nor double, and the
    // walk goes on to look for a later one that is.
    return Detail::FindCurrencyReward(
        rewardInstance, currencyDefinition.get(),
        [](const ICurrencyRewardInstance& found) { return IsIntOrDoubleCurrencyReward(found); });
}

bool ContainsCurrency(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                      const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition)
{
    // Without this check a null definition would match an instance that has no definition, because
    // FindCurrencyReward compares plain pointers.
    if (!currencyDefinition)
        return false;
    // Accepts each ACurrencyRewardInstance, a different test from the int or double pair that
    // ExtractCurrencyRewardInstance uses.
    return Detail::FindCurrencyReward(rewardInstance, currencyDefinition.get(),
                                      [](const ICurrencyRewardInstance& found) {
                                          return dynamic_cast<const ACurrencyRewardInstance*>(&found) != nullptr;
                                      }) != nullptr;
}

bool TryExtractCurrencyRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                      const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                                      Engine::Ptr<ICurrencyRewardInstance>& currencyReward)
{
    // The out parameter is overwritten in either case, so a value the caller had in it is lost
    // when nothing is found. Whatever implements ICurrencyRewardInstance is accepted.
    currencyReward = Detail::FindCurrencyReward(rewardInstance, currencyDefinition.get(),
                                                [](const ICurrencyRewardInstance&) { return true; });
    return currencyReward != nullptr;
}

void AddOrSumUpCurrencyReward(const Engine::Ptr<MultiRewardInstance>& multiRewardInstance,
                              const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount)
{
    if (!multiRewardInstance || !amount)
        return;
    Engine::Ptr<ICurrencyRewardInstance> found;
    // The search also enters nested multi instances and matches on the definition alone, so the
    // instance found may sit below the top level and may have another number type than the amount.
    if (!TryExtractCurrencyRewardInstance(multiRewardInstance, amount->CurrencyDefinition(), found))
    {
        // An amount that is neither int nor double gives no instance, and the multi instance is
        // left unchanged.
        if (auto reward = ToRewardInstance(amount))
            multiRewardInstance->AddReward(std::move(reward));
        return;
    }
    found->SetCurrencyAmount(found->CurrencyAmount()->Add(*amount));
    const Engine::Ptr<IUpdateCurrencyDisplayValue>& pending = found->UpdateCurrencyDisplayValue();
    // Delta and current value both grow by the amount: a pending delta 10, current 110 raised by 5
    // becomes 15 and 115. The double form is tried when the int form does not fit.
    Engine::Ptr<IUpdateCurrencyDisplayValue> raised = RaisedEntry<int32_t>(pending, *amount);
    if (!raised)
        raised = RaisedEntry<double>(pending, *amount);
    if (raised)
        found->SetUpdateCurrencyDisplayValue(std::move(raised));
}

Engine::Ptr<Interface::IRewardInstance>
FlattenAndSimplifyCurrencies(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    const Engine::Ptr<RewardInstanceList> simplified = FlattenAndSimplifyCurrenciesToList(rewardInstance);
    // A single reward is returned without a wrapper. The empty instance for no rewards keeps the
    // result non-null, so callers can use it directly even for a null input.
    if (simplified->size() == 1)
        return simplified->front();
    if (simplified->empty())
        return Engine::MakeObject<EmptyRewardInstance>();
    return Engine::MakeObject<MultiRewardInstance>(simplified);
}

// Answers a list on each path, empty for a null or empty tree, which is why its callers
// dereference the result unchecked.
Engine::Ptr<RewardInstanceList>
FlattenAndSimplifyCurrenciesToList(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    if (!rewardInstance)
        return std::make_shared<RewardInstanceList>();
    // The copy has to come before the summing, because SumUpCurrencyRewardInstances writes totals
    // into the leaves it is given.
    Engine::Ptr<RewardInstanceList> flat =
        RewardUtils::FlattenRewardInstanceToList(rewardInstance->GetCopy(false), nullptr);
    if (!flat || flat->empty())
        return std::make_shared<RewardInstanceList>();
    SumUpCurrencyRewardInstances(flat.get());
    return flat;
}

void SumUpCurrencyRewardInstances(RewardInstanceList* rewards)
{
    // Fewer than two entries leave nothing to merge, and the check also keeps size() - 1 from
    // wrapping round on an empty list.
    if (rewards == nullptr || rewards->size() < 2)
        return;
    // Runs from the back so that erasing entry i shifts just entries already handled. With A 5, B
    // 1, A 3, A 2 the last entry raises the first to 7, then the third raises it to 10, leaving A
    // 10, B 1. Stopping at 1 is enough because the first entry has nothing before it, and it keeps
    // the unsigned index from wrapping.
    for (size_t i = rewards->size() - 1; i >= 1; --i)
    {
        const auto added = std::dynamic_pointer_cast<ICurrencyRewardInstance>((*rewards)[i]);
        if (!added)
            continue;
        for (size_t j = 0; j < i; ++j)
        {
            const auto target = std::dynamic_pointer_cast<ICurrencyRewardInstance>((*rewards)[j]);
            if (target && TrySumUp(*target, *added))
            {
                rewards->erase(rewards->begin() + static_cast<std::ptrdiff_t>(i));
                // Index i now names another entry or the end of the list, so the inner loop must
                // not go on with it.
                break;
            }
        }
    }
}

bool TrySumUp(ICurrencyRewardInstance& target, const ICurrencyRewardInstance& currencyReward)
{
    // Compares definition objects and not number types, in contrast to ExtractAndSumUp. On false
    // the target has not been touched.
    if (target.CurrencyDefinition() != currencyReward.CurrencyDefinition())
        return false;
    target.SetCurrencyAmount(target.CurrencyAmount()->Add(*currencyReward.CurrencyAmount()));
    Engine::Ptr<IUpdateCurrencyDisplayValue> joined =
        JoinedEntries<int32_t>(target.UpdateCurrencyDisplayValue(), currencyReward.UpdateCurrencyDisplayValue());
    if (!joined)
        joined =
            JoinedEntries<double>(target.UpdateCurrencyDisplayValue(), currencyReward.UpdateCurrencyDisplayValue());
    // When either side has no pending update, or their number types differ, nothing was joined and
    // the target keeps the update it had.
    if (joined)
        target.SetUpdateCurrencyDisplayValue(std::move(joined));
    return true;
}

void SimplifyAndAdd(const Engine::Ptr<MultiRewardInstance>& multiRewardInstance,
                    const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    if (!multiRewardInstance || !rewardInstance ||
        std::dynamic_pointer_cast<Interface::IEmptyRewardInstance>(rewardInstance))
        return;
    // Flattened without a copy, so a leaf that is not a currency ends up shared between the source
    // tree and the multi instance.
    const Engine::Ptr<RewardInstanceList> leaves = RewardUtils::FlattenRewardInstanceToList(rewardInstance, nullptr);
    for (const auto& leaf : *leaves)
    {
        if (const auto currencyReward = std::dynamic_pointer_cast<ICurrencyRewardInstance>(leaf))
        {
            // Just the amount is handed on. The currency leaf itself is not inserted, and its
            // claimed state and pending update do not travel with it.
            const Engine::Ptr<CurrencySystem::ICurrencyAmount<>> amount = currencyReward->CurrencyAmount();
            // Reading the amount as a double lets one test serve both number types.
            if (amount->GetValue<double>() > 0.0)
                AddOrSumUpCurrencyReward(multiRewardInstance, amount);
        }
        else
            multiRewardInstance->AddReward(leaf);
    }
}

void MultiplyCurrencies(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance, float multiplier,
                        bool includeNestedCurrencies, const CurrencyDefinitionFilter& currencyFilter)
{
    // A null instance fails both casts and nothing happens. For a multi instance the filter and
    // the nesting flag are applied child by child.
    if (const auto multi = std::dynamic_pointer_cast<Interface::IMultiRewardInstance>(rewardInstance))
        MultiplyCurrencyChildren(*multi, multiplier, includeNestedCurrencies, currencyFilter);
    else if (const auto currencyReward = std::dynamic_pointer_cast<ACurrencyRewardInstance>(rewardInstance))
        MultiplyCurrencyReward(*currencyReward, multiplier, currencyFilter);
}

Engine::Ptr<ICurrencyRewardInstance>
CreateCurrencyRewardInstance(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currencyDefinition,
                             int64_t amount)
{
    // The conversion to double is exact up to 2^53 in magnitude; larger amounts are rounded to the
    // nearest value a double can hold.
    if (std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionDouble>(currencyDefinition))
        return Engine::MakeObject<CurrencyDoubleRewardInstance>(currencyDefinition, static_cast<double>(amount));
    if (std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionInt>(currencyDefinition))
        return Engine::MakeObject<CurrencyIntRewardInstance>(currencyDefinition, Engine::WrappingNarrow(amount));
    return nullptr;
}

void AnimateClaimedCurrencies(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                              Engine::Vector3 fromPosition)
{
    // Summing first gives one animation per currency instead of one per instance, and since it
    // happens on a copy the caller's amounts and updates stay as they were.
    const Engine::Ptr<RewardInstanceList> simplified = FlattenAndSimplifyCurrenciesToList(rewardInstance);
    for (const auto& reward : *simplified)
    {
        const auto currencyReward = std::dynamic_pointer_cast<ICurrencyRewardInstance>(reward);
        // Merging does not change the claimed flag, so for a currency that occurs several times
        // the flag of its first occurrence decides. Entries without a pending update are skipped.
        if (currencyReward && currencyReward->IsClaimed() && currencyReward->UpdateCurrencyDisplayValue())
            currencyReward->UpdateCurrencyDisplayValue()->Animate(std::optional<Engine::Vector3>(fromPosition), 0.0f);
    }
}

namespace Detail
{

Engine::Ptr<ICurrencyRewardInstance>
FindCurrencyReward(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                   const CurrencySystem::ABaseCurrencyDefinition* currencyDefinition,
                   const std::function<bool(const ICurrencyRewardInstance&)>& accepts)
{
    Engine::Ptr<ICurrencyRewardInstance> found;
    WalkCurrencyRewardTree(rewardInstance, [&](const Engine::Ptr<Interface::IRewardInstance>& reward) {
        auto currencyReward = std::dynamic_pointer_cast<ICurrencyRewardInstance>(reward);
        // The currency is compared by address, so an equal but separate definition object does not
        // match. accepts runs after that test and sees just instances of the wanted currency.
        if (!currencyReward || currencyReward->CurrencyDefinition().get() != currencyDefinition ||
            !accepts(*currencyReward))
            return true;
        // Returning false right after this ends the walk, which makes the result the first match
        // in depth-first order; without a match found stays null.
        found = std::move(currencyReward);
        return false;
    });
    return found;
}

} // namespace Detail

} // namespace Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods
