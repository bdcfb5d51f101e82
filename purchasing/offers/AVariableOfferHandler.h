#pragma once

#include <algorithm>
#include <cstdint>

#include "data/variables/persistent/SavedVariablesExtensions.h"
#include "purchasing/offers/AOfferHandler.h"

namespace Vesk::UniversalOffers::Handlers
{

/// The handler of offers paid from an integer variable. The amount is taken first (InsufficientFunds without a
/// variable or with too little in it), then the claim step grants the reward; a failed claim gives it back.
template <class TOfferInstance> class AVariableOfferHandler : public AOfferHandler<TOfferInstance>
{
public:
    using typename AOfferHandler<>::OfferPtr;
    using typename AOfferHandler<>::ContextPtr;
    using typename AOfferHandler<>::ResultCallback;
    using typename AOfferHandler<>::ClaimCallback;

    bool IsCompatibleWith(const OfferPtr& offer) const override
    {
        return offer && offer->PricingType() == PricingType::Variable;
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
        using DataStructures::Variables::PersistentVariables::SavedVariablesExtensions::SetValueAndDirty;
        using Saving::Dirty::DirtyFlag;
        const auto pricing = offer->PricingData();
        const auto variable = pricing ? pricing->Variable() : nullptr;
        const int32_t amount = pricing ? pricing->VariablePrice() : 0;
        if (!variable || amount < 0 || variable->GetValue() < amount)
        {
            context->SetFailed(OfferPurchaseFailureReason::InsufficientFunds);
            this->Report(resultCallback, context);
            return;
        }
        // Taken before the claim, which may end later: the variable can neither pay twice nor go below zero.
        SetValueAndDirty<int32_t>(*variable, variable->GetValue() - amount, DirtyFlag::OnEndOfFrame);
        TryClaimReward(offer, context,
                       this->Once(offer, [this, offer, context, resultCallback, variable, amount](ContextPtr result) {
                           if (!this->IsGranted(result, offer))
                           {
                               const int64_t restored = int64_t{variable->GetValue()} + amount;
                               SetValueAndDirty<int32_t>(*variable,
                                                         static_cast<int32_t>(std::min<int64_t>(restored, INT32_MAX)),
                                                         DirtyFlag::OnEndOfFrame);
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
