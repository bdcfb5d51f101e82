/*
 * Gives the game's handlers one claim step that passes an IOffer on to OfferUtility and refuses
 * other offers.
 */
#include "meta/offers/handlers/OfferHandlers.h"

#include "meta/offers/OfferUtility.h"

namespace Cogfront::OfferHandlerClaims
{

void TryClaimReward(
    const Engine::Ptr<Vesk::UniversalOffers::IBaseOffer>& offerDefinition,
    const Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>& context,
    const std::function<void(const Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>&)>& resultCallback)
{
    Engine::Ptr<IOffer> offer;
    if (Vesk::UniversalOffers::Handlers::AOfferHandler<IOffer>::TryCastOffer(offerDefinition, offer))
    {
        OfferUtility::TryClaimReward(offer, context, resultCallback);
        return;
    }
    // The context may be null; the callback then hears null, which callers cannot tell from a
    // failed claim.
    if (context)
        context->SetFailed(Vesk::UniversalOffers::OfferPurchaseFailureReason::InvalidOfferType);
    if (resultCallback)
        resultCallback(context);
}

} // namespace Cogfront::OfferHandlerClaims
