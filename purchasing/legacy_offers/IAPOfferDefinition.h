#pragma once

#include <string>

#include "purchasing/legacy_offers/AOfferDefinition.h"

namespace Vesk::Offers::Definitions
{

/// A real-money offer: its id is the store product id.
class IAPOfferDefinition : public AOfferDefinition
{
public:
    IAPOfferDefinition() = default;
    explicit IAPOfferDefinition(std::string offerID) : AOfferDefinition(std::move(offerID)) {}

    /// The store product bought for the offer: its id.
    const std::string& GetPurchaseID() const { return OfferID(); }
    /// "IAPOffer".
    std::string GetOfferType() const { return "IAPOffer"; }
};

} // namespace Vesk::Offers::Definitions
