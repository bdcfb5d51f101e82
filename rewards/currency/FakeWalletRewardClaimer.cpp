/*
 * Claims a currency reward for show, moving what the wallet displays and crediting nothing.
 * Claimable filters the instance first, then ClaimSilently decides between holding the update back
 * and raising the display value at once.
 */
#include "rewards/currency/FakeWalletRewardClaimer.h"

#include <cstdint>

namespace Vesk::Rewards::CurrencyRewards
{

bool FakeWalletRewardClaimer::TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                       Engine::Ptr<ClaimResultContext>& /*resultContext*/)
{
    const Engine::Ptr<ICurrencyRewardInstance> currencyReward = Claimable(rewardInstance);
    if (!currencyReward)
        return false;
    const Engine::Ptr<CurrencySystem::ICurrencyAmount<>> amount = currencyReward->CurrencyAmount();
    // The display call is typed by number, so the amount is first cast to its int32_t or double
    // form.
    if (ClaimSilently)
        HoldBack(*currencyReward, _targetWallet->FakeAddCurrency(*amount));
    else if (const auto* whole = dynamic_cast<const CurrencySystem::ICurrencyAmount<int32_t>*>(amount.get()))
        _targetWallet->AddToCurrencyDisplayValue<int32_t>(whole->CurrencyDefinition(), whole->Value());
    else if (const auto* fractional = dynamic_cast<const CurrencySystem::ICurrencyAmount<double>*>(amount.get()))
        _targetWallet->AddToCurrencyDisplayValue<double>(fractional->CurrencyDefinition(), fractional->Value());
    // This mark makes Claimable turn the same instance away next time.
    currencyReward->SetIsClaimed(true);
    return true;
}

} // namespace Vesk::Rewards::CurrencyRewards
