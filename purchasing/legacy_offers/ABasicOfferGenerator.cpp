/*
 * Looks up offers across two lists, those bought with real money and those bought with virtual
 * currency, and reads both from authored fields.
 */
#include "purchasing/legacy_offers/ABasicOfferGenerator.h"

namespace Vesk::Offers::Generators
{

Engine::Ptr<Definitions::IOfferDefinition> ABasicOfferGenerator::GetOffer(const std::string& offerID)
{
    // The real-money list is asked first, so it wins when both hold the same ID.
    if (auto offer = GetIAPOffer(offerID))
        return offer;
    return GetVirtualCurrencyOffer(offerID);
}

Engine::Ptr<Definitions::IOfferDefinition>
ABasicOfferGenerator::GetClosestOfferForCurrency(const AmountPtr& currencyAmount)
{
    // Picks the best of each list, then compares the two winners by the same rule.
    return GetClosestOffer(GetClosestOffer(VirtualCurrencyOffers(), currencyAmount),
                           GetClosestOffer(realCurrencyOffers, currencyAmount), currencyAmount);
}

Engine::Ptr<ABasicOfferGenerator::OfferList> ABasicOfferGenerator::GetOffersForCurrency(const AmountPtr& currencyAmount,
                                                                                        Engine::Ptr<OfferList> destList)
{
    // Without an amount the result is null, and a list passed in stays untouched.
    if (!currencyAmount)
        return nullptr;
    if (!destList)
        destList = std::make_shared<OfferList>();
    // An offer counts if it rewards this currency with at least the amount: for 100, rewards of
    // 100 and 250 pass and 80 does not.
    const auto coversAmount = [&](const OfferPtr& offer) {
        AmountPtr amount;
        return offer && offer->TryGetRewardWithDefinition(currencyAmount->CurrencyDefinition(), amount) &&
               amount->CompareTo(currencyAmount.get()) >= 0;
    };
    for (const auto& offer : realCurrencyOffers)
        if (coversAmount(offer))
            destList->push_back(offer);
    for (const auto& offer : VirtualCurrencyOffers())
        if (coversAmount(offer))
            destList->push_back(offer);
    // Matches are added behind what the list already held, real-money offers first.
    return destList;
}

void ABasicOfferGenerator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AOfferGenerator::ReadFields(fields, context);
    ReadOffers(fields, "realCurrencyOffers", context, realCurrencyOffers);
}

void BasicOfferGenerator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABasicOfferGenerator::ReadFields(fields, context);
    ReadOffers(fields, "virtualCurrencyOffers", context, virtualCurrencyOffers);
}

} // namespace Vesk::Offers::Generators
