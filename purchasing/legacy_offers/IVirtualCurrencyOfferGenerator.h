#pragma once

#include <string>
#include <vector>

#include "purchasing/legacy_offers/AVirtualCurrencyOfferDefinition.h"

namespace Vesk::Offers::Generators
{

/// A generator of exchange offers.
class IVirtualCurrencyOfferGenerator
{
public:
    virtual ~IVirtualCurrencyOfferGenerator() = default;
    /// Its exchange offers, in order (a new list on every call).
    virtual std::vector<Engine::Ptr<Definitions::AVirtualCurrencyOfferDefinition>> VirtualCurrencyOffers() = 0;
    /// The exchange offer of that id, or none.
    virtual Engine::Ptr<Definitions::IOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) = 0;
};

} // namespace Vesk::Offers::Generators
