/*
 * Answers id and closest-offer queries from one list of real-money offers. The abstract class
 * builds its lookups on RealCurrencyOffers() alone, so a subclass has to supply just that list;
 * the concrete class returns its own vector, which ReadFields fills from the asset.
 */
#pragma once

#include <string>

#include "purchasing/legacy_offers/AOfferGenerator.h"
#include "purchasing/legacy_offers/IIAPOfferGenerator.h"

namespace Vesk::Offers::Generators
{

/// A generator of real-money offers only.
class AIAPOfferGenerator : public AOfferGenerator, public IIAPOfferGenerator
{
public:
    /// None for an empty id; else the first offer of that id.
    Engine::Ptr<Definitions::IAPOfferDefinition> GetIAPOffer(const std::string& offerID) override
    {
        return offerID.empty() ? nullptr : FindOffer(RealCurrencyOffers(), offerID);
    }
    Engine::Ptr<Definitions::IOfferDefinition> GetOffer(const std::string& offerID) override
    {
        return GetIAPOffer(offerID);
    }
    Engine::Ptr<Definitions::IOfferDefinition> GetClosestOfferForCurrency(const AmountPtr& currencyAmount) override
    {
        return GetClosestOffer(RealCurrencyOffers(), currencyAmount);
    }
};

/// Real-money offers authored in "realCurrencyOffers".
class IAPOfferGenerator : public AIAPOfferGenerator
{
public:
    // Returns a reference to the field itself, so the list must not be replaced or resized while a
    // caller is still walking it.
    const std::vector<Engine::Ptr<Definitions::IAPOfferDefinition>>& RealCurrencyOffers() const override
    {
        return realCurrencyOffers;
    }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AIAPOfferGenerator::ReadFields(fields, context);
        // A list that was read loses its null entries and those without an id.
        ReadOffers(fields, "realCurrencyOffers", context, realCurrencyOffers);
    }

    std::vector<Engine::Ptr<Definitions::IAPOfferDefinition>> realCurrencyOffers;
};

} // namespace Vesk::Offers::Generators
