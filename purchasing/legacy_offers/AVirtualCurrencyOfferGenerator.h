/*
 * Answers id and closest-offer queries from one list of exchange offers. The lookups ask the
 * virtual VirtualCurrencyOffers() afresh on each call, and the concrete class builds that list
 * from the offers ReadFields took from the asset.
 */
#pragma once

#include <string>
#include <vector>

#include "purchasing/legacy_offers/AOfferGenerator.h"
#include "purchasing/legacy_offers/IVirtualCurrencyOfferGenerator.h"
#include "purchasing/legacy_offers/VirtualCurrencyOfferDefinition.h"

namespace Vesk::Offers::Generators
{

/// A generator of exchange offers only.
class AVirtualCurrencyOfferGenerator : public AOfferGenerator, public IVirtualCurrencyOfferGenerator
{
public:
    Engine::Ptr<Definitions::IOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) override
    {
        // The list is a temporary that lives until the search ends; the returned pointer keeps the
        // offer itself alive.
        return FindOffer(VirtualCurrencyOffers(), offerID);
    }
    Engine::Ptr<Definitions::IOfferDefinition> GetOffer(const std::string& offerID) override
    {
        return GetVirtualCurrencyOffer(offerID);
    }
    Engine::Ptr<Definitions::IOfferDefinition> GetClosestOfferForCurrency(const AmountPtr& currencyAmount) override
    {
        return GetClosestOffer(VirtualCurrencyOffers(), currencyAmount);
    }
};

/// Exchange offers authored in "virtualCurrencyOffers".
class VirtualCurrencyOfferGenerator : public AVirtualCurrencyOfferGenerator
{
public:
    std::vector<Engine::Ptr<Definitions::AVirtualCurrencyOfferDefinition>> VirtualCurrencyOffers() override
    {
        // A vector of derived pointers does not convert to a vector of base pointers, so each is
        // converted into a new list. Adding to or removing from the result leaves the field
        // unchanged, but the offers are shared.
        return {virtualCurrencyOffers.begin(), virtualCurrencyOffers.end()};
    }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AVirtualCurrencyOfferGenerator::ReadFields(fields, context);
        ReadOffers(fields, "virtualCurrencyOffers", context, virtualCurrencyOffers);
    }

    std::vector<Engine::Ptr<Definitions::VirtualCurrencyOfferDefinition>> virtualCurrencyOffers;
};

} // namespace Vesk::Offers::Generators
