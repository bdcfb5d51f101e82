#pragma once

#include "purchasing/iap/APurchaseRewardResolver.h"
#include "purchasing/legacy_offers/IAPOfferDefinition.h"

namespace Vesk::Purchasing
{

/// Grants the rewards of the product's real-money offer, looked up by product id in the offer manager.
class ABundleRewardResolver : public APurchaseRewardResolver
{
public:
    bool OnPurchaseCompleteUnvalidated(const Engine::Ptr<Engine::Purchasing::Product>& product) override
    {
        return ApplyReward(product);
    }
    /// The offer of the product's id through the offer manager, then `ApplyReward` of it; false (logged) without
    /// a manager or an offer.
    bool ApplyReward(const Engine::Ptr<Engine::Purchasing::Product>& product);
    /// Grants the offer's rewards; true when they were granted.
    virtual bool ApplyReward(const Engine::Ptr<Offers::Definitions::IAPOfferDefinition>& offerDefinition,
                             const Engine::Ptr<Engine::Purchasing::Product>& product) = 0;
};

} // namespace Vesk::Purchasing
