#pragma once

// The game's purchase handlers of the price types whose flow the universal offers give: each adds the claim of the
// game's offer reward (a store purchase is granted by the purchase listener instead).

#include "meta/offers/IOffer.h"
#include "purchasing/offers/AAdvertOfferHandler.h"
#include "purchasing/offers/AFreeCurrencyOfferHandler.h"
#include "purchasing/offers/ARealCurrencyOfferHandler.h"
#include "purchasing/offers/AVirtualCurrencyOfferHandler.h"

namespace Cogfront::OfferHandlerClaims
{

/// The claim step of the game's handlers: for an IOffer, the reward claim of OfferUtility (the callback hears the
/// context on success, none on failure); any other offer fails the context with InvalidOfferType and the callback
/// hears it.
void TryClaimReward(
    const Engine::Ptr<Vesk::UniversalOffers::IBaseOffer>& offerDefinition,
    const Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>& context,
    const std::function<void(const Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>&)>& resultCallback);

} // namespace Cogfront::OfferHandlerClaims

namespace Cogfront
{

/// A game handler of price-type base H whose claim step is the game's reward claim.
template <template <class> class H> class AGameOfferHandler : public H<IOffer>
{
protected:
    void TryClaimReward(const Engine::Ptr<Vesk::UniversalOffers::IBaseOffer>& offerDefinition,
                        const Engine::Ptr<Vesk::UniversalOffers::PurchaseContext>& context,
                        const Vesk::UniversalOffers::Handlers::AOfferHandler<>::ClaimCallback& resultCallback) override
    {
        OfferHandlerClaims::TryClaimReward(offerDefinition, context, resultCallback);
    }
};

/// Advert offers: rewarded videos, one purchase at a time.
class AdvertOfferHandler final : public AGameOfferHandler<Vesk::UniversalOffers::Handlers::AAdvertOfferHandler>
{
};

/// Free offers: the reward is claimed at once.
class FreeCurrencyOfferHandler final
    : public AGameOfferHandler<Vesk::UniversalOffers::Handlers::AFreeCurrencyOfferHandler>
{
};

/// Virtual-currency offers: nothing is kept of the price when the claim fails.
class VirtualCurrencyOfferHandler final
    : public AGameOfferHandler<Vesk::UniversalOffers::Handlers::AVirtualCurrencyOfferHandler>
{
};

/// Real-money offers: handed to the store; the purchase listener grants them.
class RealCurrencyOfferHandler final : public Vesk::UniversalOffers::Handlers::ARealCurrencyOfferHandler<IOffer>
{
};

} // namespace Cogfront
