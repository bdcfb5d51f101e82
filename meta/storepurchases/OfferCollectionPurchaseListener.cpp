/*
 * Turns a store purchase of an offer into a claimed reward: the reward is generated, doubled where
 * due, checked and then claimed. Each step that cannot go on returns false.
 */
#include "meta/storepurchases/OfferCollectionPurchaseListener.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "meta/offers/LocalOfferManager.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Cogfront
{

bool OfferCollectionPurchaseListener::ApplyPurchase(const Engine::Ptr<IOffer>& offer)
{
    using Vesk::Rewards::Interface::IGlobalRewardClaimer;
    const auto claimer = Vesk::Core::GlobalManager::AGame::Service<IGlobalRewardClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR("[OfferCollectionPurchaseListener] GlobalRewardClaimer is null");
        return false;
    }
    if (!offer)
        return false;
    IOffer::RewardPtr reward = offer->GenerateReward(true, nullptr);
    const auto dynamicData = offer->DynamicData();
    // Doubling needs both the offer's flag and a local offer manager that does not yet list the
    // offer as purchased. A first purchase worth 4 gems then gives 8, a later one 4.
    if (dynamicData && dynamicData->DoubleFirstPurchase())
        if (const auto offers = GetLocalOfferManager(); offers && !offers->IsOfferPurchased(offer->OfferID(), false))
            Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::MultiplyCurrencies(reward, 2.0f, true);
    // Asked after the doubling and before the claim, so the check covers the very amounts that are
    // about to be granted.
    if (!claimer->CanBeFullyClaimed(reward))
    {
        VDEBUG_LOG_ERROR("[ClaimWindowController] Unable to claim all rewards");
        return false;
    }
    if (!claimer->TryClaim(reward, offer->ClaimMetaData(), true))
    {
        VDEBUG_LOG_ERROR("[OfferCollectionPurchaseListener] Unable to Apply reward for '" + offer->ProductID().ID() +
                         "' - not fully claimable");
        return false;
    }
    return true;
}

} // namespace Cogfront
