#pragma once

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "currency/model/ICurrencyManager.h"
#include "purchasing/offers/AOfferHandler.h"

namespace Vesk::UniversalOffers::Handlers
{

/// The handler of offers paid in virtual currency. The price is taken first (InsufficientFunds when it cannot be),
/// then the claim step grants the reward; a failed claim gives the price back.
template <class TOfferInstance> class AVirtualCurrencyOfferHandler : public AOfferHandler<TOfferInstance>
{
public:
    using typename AOfferHandler<>::OfferPtr;
    using typename AOfferHandler<>::ContextPtr;
    using typename AOfferHandler<>::ResultCallback;
    using typename AOfferHandler<>::ClaimCallback;

    bool IsCompatibleWith(const OfferPtr& offer) const override
    {
        return offer && offer->PricingType() == PricingType::VirtualCurrency;
    }

    void TryPurchaseOffer(const OfferPtr& offer, ContextPtr context, const ResultCallback& resultCallback) override
    {
        AOfferHandler<>::TryPurchaseOffer(offer, std::move(context),
                                          [this, offer, resultCallback](ContextPtr accepted) {
                                              if (!accepted->HasFailed())
                                                  PayAndClaim(offer, accepted, resultCallback);
                                              else
                                                  this->Report(resultCallback, accepted);
                                          });
    }

protected:
    /// Generates and grants the offer's reward and answers the callback once (see ClaimCallback).
    virtual void TryClaimReward(const OfferPtr& offer, const ContextPtr& context, const ClaimCallback& callback) = 0;

private:
    void PayAndClaim(const OfferPtr& offer, const ContextPtr& context, const ResultCallback& resultCallback)
    {
        using Saving::Dirty::DirtyFlag;
        const auto currencies = Core::GlobalManager::AGame::Service<CurrencySystem::ICurrencyManager>();
        const auto price = offer->Price();
        if (!currencies)
            VDEBUG_LOG_ERROR("[PurchaseHandler] No currency manager - '" + offer->OfferID() + "' cannot be paid");
        // No price is free; otherwise the balance is taken before anything is granted, so a balance spent while the
        // claim runs cannot buy the reward again.
        if (!currencies || (price && !currencies->TrySpendCurrency(*price, DirtyFlag::OnEndOfFrame)))
        {
            context->SetFailed(OfferPurchaseFailureReason::InsufficientFunds);
            this->Report(resultCallback, context);
            return;
        }
        TryClaimReward(offer, context,
                       this->Once(offer, [this, offer, context, resultCallback, currencies, price](ContextPtr result) {
                           if (!this->IsGranted(result, offer))
                           {
                               if (price)
                                   currencies->AddCurrency(*price, DirtyFlag::OnEndOfFrame);
                               this->Report(resultCallback, result);
                               return;
                           }
                           this->InvokeOfferPurchased(offer, context);
                           context->SetState(PurchaseState::Success);
                           this->Report(resultCallback, context);
                       }));
    }
};

} // namespace Vesk::UniversalOffers::Handlers
