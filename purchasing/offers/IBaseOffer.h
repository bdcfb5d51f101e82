#pragma once

#include <string>
#include <type_traits>

#include "currency/model/ICurrencyAmount.h"
#include "platform/object/Object.h"
#include "purchasing/iap/ProductID.h"
#include "purchasing/offers/PricingData.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::UniversalOffers
{

/// An offer: what it is called, how it is paid and whether it can be bought now. Offer definitions and offer
/// instances implement it.
class IBaseOffer
{
public:
    virtual ~IBaseOffer() = default;

    /// The offer's unique identifier.
    virtual std::string OfferID() const = 0;
    /// How the offer is paid.
    virtual Vesk::UniversalOffers::PricingType PricingType() const = 0;
    /// The store product of a real-money offer.
    virtual Purchasing::ProductID ProductID() const = 0;
    /// The price of a virtual-currency offer; may be none.
    virtual Engine::Ptr<CurrencySystem::ICurrencyAmount<>> Price() const = 0;
    /// The whole price record.
    virtual Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const = 0;
    /// Whether the offer can be bought now.
    virtual bool IsAvailable() const = 0;
};

/// An offer definition together with the reward generated for it.
class IBaseOfferInstance : public IBaseOffer
{
public:
    /// The definition behind the instance.
    virtual Engine::Ptr<IBaseOffer> BaseOfferDefinition() const = 0;
    /// The generated reward.
    virtual Engine::Ptr<Rewards::Interface::IRewardInstance> RewardInstance() const = 0;
};

/// True when the offer is a T (for the typed lookups of providers).
template <class T> bool IsOfferOfType(const IBaseOffer& offer)
{
    if constexpr (std::is_base_of_v<T, IBaseOffer>)
        return true;
    else
        return dynamic_cast<const T*>(&offer) != nullptr;
}

} // namespace Vesk::UniversalOffers
