#pragma once

#include <string>
#include <vector>

#include "purchasing/legacy_offers/IAPOfferDefinition.h"

namespace Vesk::Offers::Generators
{

/// A generator of real-money offers.
class IIAPOfferGenerator
{
public:
    virtual ~IIAPOfferGenerator() = default;
    /// Its real-money offers, in order.
    virtual const std::vector<Engine::Ptr<Definitions::IAPOfferDefinition>>& RealCurrencyOffers() const = 0;
    /// The real-money offer of that id, or none.
    virtual Engine::Ptr<Definitions::IAPOfferDefinition> GetIAPOffer(const std::string& offerID) = 0;
};

} // namespace Vesk::Offers::Generators
