#pragma once

#include <string>

#include "core/definitions/EnhancedScriptableObject.h"
#include "currency/model/ICurrencyAmount.h"
#include "purchasing/legacy_offers/IOfferDefinition.h"

namespace Vesk::Offers::Generators
{

/// An authored group of offers of the older model, looked up by id and by the currency amount they cover.
class ABaseOfferGenerator : public Core::Data::EnhancedScriptableObject
{
public:
    /// The offer of that id, or none.
    virtual Engine::Ptr<Definitions::IOfferDefinition> GetOffer(const std::string& offerID) = 0;
    /// The offer that best covers `currencyAmount` (the smallest that covers it, else the largest), or none.
    virtual Engine::Ptr<Definitions::IOfferDefinition>
    GetClosestOfferForCurrency(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& currencyAmount) = 0;
    /// For generators that take their offers from remote data; nothing here.
    virtual void TryRemoteUpdate() {}
    /// Called when the asset becomes active; nothing here.
    virtual void UpdateOffers() {}

    void PlayModeStarted() override;
};

} // namespace Vesk::Offers::Generators
