/*
 * Turns an offer into a claimed reward and reports the outcome. TryClaimReward prepares the reward
 * and the context, then leaves the claim to TryClaimRewardInternal, whose result decides what the
 * callback hears. ToStringDictionary stands apart and flattens text parameters into a map.
 */
#include "meta/offers/OfferUtility.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "meta/offers/LocalOfferManager.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Cogfront::OfferUtility
{

bool TryClaimReward(const Engine::Ptr<IOffer>& offer, const ContextPtr& context,
                    const std::function<void(const ContextPtr&)>& onClaimed)
{
    IOffer::RewardPtr reward = offer ? offer->GenerateReward(true, nullptr) : nullptr;
    const auto dynamicData = offer ? offer->DynamicData() : nullptr;
    // Doubling comes before the reward is stored and claimed, so the context and the claimer see
    // the same amounts. Without an offer manager the reward stays as generated.
    if (dynamicData && dynamicData->DoubleFirstPurchase())
        if (const auto offers = GetLocalOfferManager(); offers && !offers->IsOfferPurchased(offer->OfferID(), false))
            Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::MultiplyCurrencies(reward, 2.0f, true);
    if (context)
        context->SetRewardInstance(reward);
    // The null check must come first, because the internal claim dereferences the offer.
    const bool claimed = offer && TryClaimRewardInternal(offer, reward);
    if (onClaimed)
        onClaimed(claimed ? context : nullptr);
    return claimed;
}

bool TryClaimRewardInternal(const Engine::Ptr<IOffer>& offer, const IOffer::RewardPtr& reward)
{
    using Vesk::Rewards::Interface::IGlobalRewardClaimer;
    const auto claimer = Vesk::Core::GlobalManager::AGame::Service<IGlobalRewardClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR("[OfferController] GlobalRewardClaimer is null");
        return false;
    }
    // Asked before TryClaim, so a reward that fits only in part is refused before claiming starts.
    if (!claimer->CanBeFullyClaimed(reward))
    {
        VDEBUG_LOG_ERROR("[OfferController] Unable to claim all rewards");
        return false;
    }
    if (!claimer->TryClaim(reward, offer->ClaimMetaData(), true))
    {
        VDEBUG_LOG_ERROR("[OfferController] Unable to Apply reward for '" + offer->OfferID() + "'");
        return false;
    }
    return true;
}

std::map<std::string, std::string> ToStringDictionary(const LocalizationParamList& parameters)
{
    std::map<std::string, std::string> values;
    // When a key repeats, the later value wins.
    for (const auto& parameter : parameters)
        if (parameter)
            values.insert_or_assign(parameter->Key(), parameter->Value());
    return values;
}

} // namespace Cogfront::OfferUtility
