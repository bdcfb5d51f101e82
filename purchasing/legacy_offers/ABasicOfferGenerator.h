#pragma once

#include <string>
#include <vector>

#include "purchasing/legacy_offers/AOfferGenerator.h"
#include "purchasing/legacy_offers/IIAPOfferGenerator.h"
#include "purchasing/legacy_offers/IVirtualCurrencyOfferGenerator.h"
#include "purchasing/legacy_offers/VirtualCurrencyOfferDefinition.h"

namespace Vesk::Offers::Generators
{

/// A generator of both kinds: real-money offers ("realCurrencyOffers") and exchange offers.
class ABasicOfferGenerator : public AOfferGenerator, public IIAPOfferGenerator, public IVirtualCurrencyOfferGenerator
{
public:
    using OfferList = std::vector<Engine::Ptr<Definitions::IOfferDefinition>>;

    const std::vector<Engine::Ptr<Definitions::IAPOfferDefinition>>& RealCurrencyOffers() const override
    {
        return realCurrencyOffers;
    }
    Engine::Ptr<Definitions::IAPOfferDefinition> GetIAPOffer(const std::string& offerID) override
    {
        return FindOffer(realCurrencyOffers, offerID);
    }
    Engine::Ptr<Definitions::IOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) override
    {
        return FindOffer(VirtualCurrencyOffers(), offerID);
    }
    /// The real-money offer of that id, else the exchange offer of that id.
    Engine::Ptr<Definitions::IOfferDefinition> GetOffer(const std::string& offerID) override;
    /// The choice between the closest exchange offer (the incumbent) and the closest real-money offer.
    Engine::Ptr<Definitions::IOfferDefinition> GetClosestOfferForCurrency(const AmountPtr& currencyAmount) override;
    /// Appends every real-money, then every exchange offer whose reward of the amount's currency is at least the
    /// amount to `destList` (a new list when none); none for no amount.
    Engine::Ptr<OfferList> GetOffersForCurrency(const AmountPtr& currencyAmount, Engine::Ptr<OfferList> destList);

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    std::vector<Engine::Ptr<Definitions::IAPOfferDefinition>> realCurrencyOffers;
};

/// A basic generator whose exchange offers are authored in "virtualCurrencyOffers".
class BasicOfferGenerator : public ABasicOfferGenerator
{
public:
    std::vector<Engine::Ptr<Definitions::AVirtualCurrencyOfferDefinition>> VirtualCurrencyOffers() override
    {
        return {virtualCurrencyOffers.begin(), virtualCurrencyOffers.end()};
    }
    /// The exchange offers, read and replaced whole.
    const std::vector<Engine::Ptr<Definitions::VirtualCurrencyOfferDefinition>>& Offers() const
    {
        return virtualCurrencyOffers;
    }
    void SetOffers(std::vector<Engine::Ptr<Definitions::VirtualCurrencyOfferDefinition>> offers)
    {
        virtualCurrencyOffers = std::move(offers);
    }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    std::vector<Engine::Ptr<Definitions::VirtualCurrencyOfferDefinition>> virtualCurrencyOffers;
};

} // namespace Vesk::Offers::Generators
