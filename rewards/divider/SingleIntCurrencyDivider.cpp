/*
 * Supplies the currency-specific steps of a division, while the base class decides how many units
 * go to which bucket. Initialize filters and remembers the reward, GetAvailableAmount reports its
 * value, FillRewardInstance merges units into a bucket, and CleanupAndReturnResult forgets the
 * reward. The remembered instance is shared by these steps, so filling is valid only between a
 * successful Initialize and the cleanup.
 */
#include "rewards/divider/SingleIntCurrencyDivider.h"

#include <algorithm>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards
{

namespace
{
using CurrencyRewards::CurrencyIntRewardInstance;

// Definitions are compared as pointers, so two definitions with equal content still count as
// different currencies. `sameCurrency` is also set when the currency differs; use it only after a
// true result.
bool IsSameIntCurrency(const Engine::Ptr<Interface::IRewardInstance>& reward, const CurrencyIntRewardInstance& currency,
                       Engine::Ptr<CurrencyIntRewardInstance>& sameCurrency)
{
    sameCurrency = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(reward);
    return sameCurrency && sameCurrency->CurrencyDefinition() == currency.CurrencyDefinition();
}

void SumInto(CurrencyIntRewardInstance& target, const CurrencyIntRewardInstance& added)
{
    // Changes the existing instance in place, so a reward the caller had put into the bucket grows
    // too: 5 coins plus 1 become 6.
    target.SetCurrencyAmount(target.CurrencyAmount()->Add(*added.CurrencyAmount()));
}
} // namespace

bool SingleIntCurrencyDivider::ShouldApply(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currency) const
{
    const bool listed = std::find(m_Currencies.begin(), m_Currencies.end(), currency) != m_Currencies.end();
    switch (m_FilterMode)
    {
    case CurrencyFilterMode::Whitelist:
        return listed;
    case CurrencyFilterMode::Blacklist:
        return !listed;
    case CurrencyFilterMode::NoFilter:
        break;
    }
    return true;
}

bool SingleIntCurrencyDivider::Initialize(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance,
                                          int32_t, const Engine::Ptr<RewardBucketList>&)
{
    auto currency = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(originalRewardInstance);
    if (!currency || !ShouldApply(currency->CurrencyDefinition()))
        return false;
    // Reached only once type and filter both match, so a refused reward leaves nothing remembered.
    _currencyIntRewardInstance = std::move(currency);
    return true;
}

void SingleIntCurrencyDivider::FillRewardInstance(int32_t index, int32_t amount, bool)
{
    auto added =
        Engine::MakeObject<CurrencyIntRewardInstance>(_currencyIntRewardInstance->CurrencyDefinition(), amount);
    // A reference to the slot itself, so the assignments below replace what the list holds.
    Engine::Ptr<Interface::IRewardInstance>& bucket = (*DestList)[static_cast<size_t>(index)];
    Engine::Ptr<CurrencyIntRewardInstance> sameCurrency;
    if (!bucket)
        bucket = added;
    else if (auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(bucket))
    {
        // Only direct children are searched. A currency inside a nested multi reward is not found
        // and gets an instance of its own beside it.
        if (const auto children = multi->Rewards())
            for (const auto& child : *children)
                if (IsSameIntCurrency(child, *added, sameCurrency))
                {
                    SumInto(*sameCurrency, *added);
                    return;
                }
        multi->AddReward(added);
    }
    else if (IsSameIntCurrency(bucket, *added, sameCurrency))
        SumInto(*sameCurrency, *added);
    else
    {
        // The old content goes in first and keeps its instance; the slot is overwritten only after
        // both are added.
        auto both = Engine::MakeObject<MultiRewardInstance>();
        both->AddReward(bucket).AddReward(added);
        bucket = both;
    }
}

int32_t SingleIntCurrencyDivider::GetAvailableAmount()
{
    return _currencyIntRewardInstance ? _currencyIntRewardInstance->Value() : 0;
}

Engine::Ptr<RewardBucketList> SingleIntCurrencyDivider::CleanupAndReturnResult()
{
    // Cleared so that the divider does not keep the reward alive or carry it into the next
    // division.
    _currencyIntRewardInstance = nullptr;
    return ARewardTypeDivider::CleanupAndReturnResult();
}

void SingleIntCurrencyDivider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardTypeDivider::ReadFields(fields, context);
    // A number outside the enum's range fails the whole asset.
    context.Read(fields, "FilterMode", m_FilterMode, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.ReadReferenceList(fields, "Currencies", m_Currencies);
}

} // namespace Vesk::Rewards
