#pragma once

#include <cstdint>
#include <string>
#include <functional>

#include "core/extensions/MonoBehaviourExtensions.h"
#include "core/logging/Debug.h"
#include "purchasing/offers/OfferGlobalData.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::UniversalOffers::Handlers::AdvertPurchaseSteps
{

/// Counts one watched video towards the offer's advert count, kept across restarts in the watched-advert cache: true
/// once the count is reached (it then starts again) and for an offer of one advert, false while more videos are
/// needed. Without the cache the offer is granted without counting (logged).
template <class TOfferPtr> bool CountWatchedAdvert(const TOfferPtr& offer)
{
    const auto pricing = offer ? offer->PricingData() : nullptr;
    const int32_t advertCount = pricing ? pricing->AdvertCount() : 1;
    if (advertCount <= 1)
        return true;
    const auto data = OfferGlobalData::Instance();
    const auto watched = data ? data->OfferAdWatchedCache() : nullptr;
    if (!watched)
    {
        VDEBUG_LOG_ERROR("[PurchaseHandler] No watched-advert cache - '" + offer->OfferID() +
                         "' is granted without counting its adverts");
        return true;
    }
    watched->IncrementWatchedCount(offer->OfferID());
    if (watched->GetWatchedCount(offer->OfferID()) < advertCount)
        return false;
    watched->ResetWatchedCount(offer->OfferID());
    return true;
}

/// Ends an advert purchase whose video was hidden: at once without a delay, else after `delay` seconds of game time
/// on `owner`, unless another purchase has begun by then (`purchaseSerial`, a member of `owner`, has moved on). A
/// completion reported just after the video closed still counts until the delay has passed.
inline void EndAfterClose(Engine::MonoBehaviour& owner, float delay, const uint64_t& purchaseSerial,
                          std::function<void()> end)
{
    if (delay <= 0.0f)
    {
        end();
        return;
    }
    const uint64_t purchase = purchaseSerial;
    Core::ExtensionMethods::MonoBehaviourExtensions::InvokeAfterTime(
        owner.SharedAs<Engine::MonoBehaviour>(),
        [&purchaseSerial, purchase, end = std::move(end)] {
            if (purchase == purchaseSerial)
                end();
        },
        delay);
}

} // namespace Vesk::UniversalOffers::Handlers::AdvertPurchaseSteps
