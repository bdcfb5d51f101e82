#pragma once

#include <string>

#include "currency/model/ICurrencyAmount.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/core/IRewardInstanceHolder.h"

namespace Vesk::Offers
{

/// A reward instance made from an offer: it wraps the reward the offer grants.
class IOfferInstance : public virtual Rewards::Interface::IRewardInstanceHolder
{
public:
    /// The offer's id.
    virtual const std::string& OfferID() const = 0;
};

/// An offer instance paid in a virtual currency.
class IVirtualCurrencyOfferInstance : public virtual IOfferInstance
{
public:
    /// What the exchange costs.
    virtual Engine::Ptr<CurrencySystem::ICurrencyAmount<>> GetPrice() = 0;
};

} // namespace Vesk::Offers
