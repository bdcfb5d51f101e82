#include "purchasing/offers/AOfferHandler.h"

namespace Vesk::UniversalOffers::Handlers
{

AOfferHandler<>::~AOfferHandler() = default;

void AOfferHandler<>::TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback)
{
    if (!context)
        context = PurchaseContext::GetDefaultContext();
    context->SetState(PurchaseState::Pending);
    if (!offer || !offer->IsAvailable() || !IsCompatibleWith(offer))
        context->SetFailed(OfferPurchaseFailureReason::Unknown);
    if (resultCallback)
        resultCallback(context);
}

} // namespace Vesk::UniversalOffers::Handlers
