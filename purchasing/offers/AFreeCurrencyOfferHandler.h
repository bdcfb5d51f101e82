/*
 * Settles a free purchase through two chained callbacks: the base handler's TryPurchaseOffer hands
 * back a context, and unless that has failed, the derived class's TryClaimReward runs and its
 * answer decides the outcome. A refused context, a claim not granted and a success each end in a
 * report to the caller's callback.
 */
#pragma once

#include "purchasing/offers/AOfferHandler.h"

namespace Vesk::UniversalOffers::Handlers
{

/// The handler of free offers: the claim step grants the reward and nothing is paid.
template <class TOfferInstance> class AFreeCurrencyOfferHandler : public AOfferHandler<TOfferInstance>
{
public:
    using typename AOfferHandler<>::OfferPtr;
    using typename AOfferHandler<>::ContextPtr;
    using typename AOfferHandler<>::ResultCallback;
    using typename AOfferHandler<>::ClaimCallback;

    bool IsCompatibleWith(const OfferPtr& offer) const override
    {
        return offer && offer->PricingType() == PricingType::Free;
    }

    void TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback) override
    {
        AOfferHandler<>::TryPurchaseOffer(
            offer, std::move(context), [this, offer, resultCallback](ContextPtr accepted) {
                if (accepted->HasFailed())
                {
                    this->Report(resultCallback, accepted);
                    return;
                }
                // The inner callback holds its own copies of the offer, context and result
                // callback, because a claim may answer after this function has returned.
                TryClaimReward(offer, accepted,
                               this->Once(offer, [this, offer, accepted, resultCallback](ContextPtr result) {
                                   if (!this->IsGranted(result, offer))
                                   {
                                       this->Report(resultCallback, result);
                                       return;
                                   }
                                   // The purchase is announced before the state is set to Success;
                                   // the caller's callback comes last and receives the context in
                                   // that state.
                                   this->InvokeOfferPurchased(offer, accepted);
                                   accepted->SetState(PurchaseState::Success);
                                   this->Report(resultCallback, accepted);
                               }));
            });
    }

protected:
    /// Generates and grants the offer's reward and answers the callback once (see ClaimCallback).
    virtual void TryClaimReward(const OfferPtr& offer, const ContextPtr& context, const ClaimCallback& callback) = 0;
};

} // namespace Vesk::UniversalOffers::Handlers
