/*
 * Turns a reward instance into a wallet balance change. Each claim passes the same steps: filter
 * the instance, take its amount, add it in one of two ways, and mark the instance claimed once the
 * wallet has accepted it.
 */
#include "rewards/currency/AWalletRewardClaimer.h"

#include <cstdint>

#include "rewards/core/ClaimResultContext.h"
#include "rewards/currency/DisplayValueContextPart.h"

namespace Vesk::Rewards::CurrencyRewards
{
namespace
{

using Saving::Dirty::DirtyFlag;

// Balance and display value together; false when the wallet had no pocket for the currency.
bool AddCurrencyWithDisplay(CurrencySystem::Wallet& wallet, const CurrencySystem::ICurrencyAmount<>& amount)
{
    // The untyped amount does not tell its number type, so each supported one is tried in turn; an
    // amount of neither type counts as refused.
    if (const auto* whole = dynamic_cast<const CurrencySystem::ICurrencyAmount<int32_t>*>(&amount))
        return wallet.AddCurrency<int32_t>(*whole, DirtyFlag::OnEndOfFrame);
    if (const auto* fractional = dynamic_cast<const CurrencySystem::ICurrencyAmount<double>*>(&amount))
        return wallet.AddCurrency<double>(*fractional, DirtyFlag::OnEndOfFrame);
    return false;
}

} // namespace

bool AWalletRewardClaimer::TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                    Engine::Ptr<ClaimResultContext>& resultContext)
{
    const Engine::Ptr<ICurrencyRewardInstance> currencyReward = Claimable(rewardInstance);
    if (!currencyReward)
        return false;
    const Engine::Ptr<CurrencySystem::ICurrencyAmount<>> amount = currencyReward->CurrencyAmount();
    if (ClaimSilently)
    {
        Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue> entry =
            _targetWallet->AddCurrencySilent(*amount, DirtyFlag::OnEndOfFrame);
        // Leaves before anything is held back or marked, so the same instance can be claimed again
        // later.
        if (!entry || !entry->IsValid())
            return false;
        // Must come before the context part, which moves the entry away and would leave an empty
        // pointer to hold back.
        HoldBack(*currencyReward, entry);
        if (resultContext)
            resultContext->AddContextPart(
                Engine::MakeObject<DisplayValueContextPart<CurrencySystem::IUpdateCurrencyDisplayValue>>(
                    std::move(entry)));
    }
    else if (!AddCurrencyWithDisplay(*_targetWallet, *amount))
        return false;
    currencyReward->SetIsClaimed(true);
    return true;
}

} // namespace Vesk::Rewards::CurrencyRewards
