/*
 * A purchase attempt is checked here and its context settled before the callback hears of it; the
 * claim step's answer is then tested and limited to one.
 */
#include "purchasing/offers/AOfferHandler.h"

#include <memory>

#include "core/logging/Debug.h"

namespace Vesk::UniversalOffers::Handlers
{

AOfferHandler<>::~AOfferHandler() = default;

void AOfferHandler<>::TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback)
{
    if (!context)
        context = PurchaseContext::GetDefaultContext();
    context->SetState(PurchaseState::Pending);
    // The null test stands first because the calls after it use the offer.
    if (!offer || !offer->IsAvailable() || !IsCompatibleWith(offer))
        context->SetFailed(OfferPurchaseFailureReason::Unknown);
    if (resultCallback)
        resultCallback(context);
}

bool AOfferHandler<>::IsGranted(const ContextPtr& result, const OfferPtr& offer)
{
    if (result && !result->HasFailed())
        return true;
    VDEBUG_LOG_ERROR("[PurchaseHandler] Unable to Apply reward for '" + (offer ? offer->OfferID() : std::string()) +
                     "'");
    return false;
}

AOfferHandler<>::ClaimCallback AOfferHandler<>::Once(const OfferPtr& offer, ClaimCallback callback)
{
    // Copies of the returned callback share this flag, so an answer through one copy silences the
    // others.
    auto answered = std::make_shared<bool>(false);
    return [offer, callback = std::move(callback), answered](const ContextPtr& result) {
        // A second answer would grant, pay or report the purchase twice.
        if (*answered)
        {
            VDEBUG_LOG_ERROR("[PurchaseHandler] The claim step for '" + (offer ? offer->OfferID() : std::string()) +
                             "' answered more than once - ignored");
            return;
        }
        *answered = true;
        // The flag is already set, so an answer given from inside the callback is dropped as well.
        if (callback)
            callback(result);
    };
}

} // namespace Vesk::UniversalOffers::Handlers
