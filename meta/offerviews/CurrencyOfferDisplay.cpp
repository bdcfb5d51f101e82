/*
 * Refreshes the offer display, then shows the first currency of the offer's reward, summed over
 * the reward, in a separate currency display.
 */
#include "meta/offerviews/CurrencyOfferDisplay.h"

#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/currency/ICurrencyRewardInstance.h"

namespace Cogfront
{

void CurrencyOfferDisplay::RefreshVisual()
{
    OfferDisplay::RefreshVisual();
    const auto& offer = OfferInstance();
    const auto display = m_CurrencyDisplay.lock();
    if (!offer || !Engine::IsAlive(display))
        return;
    const auto summed =
        Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::ExtractAndSumUpCurrencyInstances(
            offer->GenerateReward(true, nullptr), false, nullptr);
    // A reward without any currency leaves the amount already shown in place.
    if (summed && !summed->empty() && summed->front())
        display->SetAmount(summed->front()->CurrencyAmount());
}

} // namespace Cogfront
