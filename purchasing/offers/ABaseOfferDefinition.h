#pragma once

#include <functional>
#include <string>

#include "purchasing/offers/IBaseOffer.h"

namespace Vesk::UniversalOffers::Definitions
{

/// A plain run-time offer definition: an ID, a price record and an optional availability check.
class ABaseOfferDefinition : public Engine::Object, public IBaseOffer
{
public:
    using AvailabilityFunc = std::function<bool()>;

    /// A missing price record becomes a new Undefined one.
    ABaseOfferDefinition(std::string offerID, Engine::Ptr<Vesk::UniversalOffers::PricingData> pricingData,
                         AvailabilityFunc availabilityFunc = nullptr);

    std::string OfferID() const override { return _OfferID; }
    Vesk::UniversalOffers::PricingType PricingType() const override { return _PricingData->PricingType(); }
    Purchasing::ProductID ProductID() const override { return _PricingData->ProductID(); }
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> Price() const override { return _PricingData->Price(); }
    Engine::Ptr<Vesk::UniversalOffers::PricingData> PricingData() const override { return _PricingData; }
    /// The availability check's answer; true without one.
    bool IsAvailable() const override { return !_BaseAvailabilityFunc || _BaseAvailabilityFunc(); }

private:
    std::string _OfferID;
    Engine::Ptr<Vesk::UniversalOffers::PricingData> _PricingData;
    AvailabilityFunc _BaseAvailabilityFunc;
};

} // namespace Vesk::UniversalOffers::Definitions
