#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetLoadContext.h"
#include "purchasing/legacy_offers/ABaseOfferGenerator.h"
#include "purchasing/legacy_offers/AOfferDefinition.h"

namespace Vesk::Offers::Generators
{

/// Base of the generators here: the closest-offer choices and the lookup by id.
class AOfferGenerator : public ABaseOfferGenerator
{
public:
    using OfferPtr = Engine::Ptr<Definitions::AOfferDefinition>;
    using AmountPtr = Engine::Ptr<CurrencySystem::ICurrencyAmount<>>;

    /// Of the offers with a currency reward of the amount's currency, in list order: the one with the smallest reward
    /// that covers the amount, else the one with the largest; the earlier of equal ones. None when no offer has one.
    template <class T>
    static Engine::Ptr<T> GetClosestOffer(const std::vector<Engine::Ptr<T>>& offers, const AmountPtr& currencyAmount)
    {
        Engine::Ptr<T> best;
        AmountPtr bestAmount;
        for (const auto& offer : offers)
            if (Challenge(offer, currencyAmount, bestAmount))
                best = offer;
        return best;
    }
    /// The choice between an incumbent and a challenger by the same rule (the incumbent counts only when it has a
    /// reward of the currency; on equal amounts it stays).
    static OfferPtr GetClosestOffer(const OfferPtr& offer1, const OfferPtr& offer2, const AmountPtr& currencyAmount);

    /// The first offer whose id is `offerID`, or none.
    template <class T>
    static Engine::Ptr<T> FindOffer(const std::vector<Engine::Ptr<T>>& offers, const std::string& offerID)
    {
        for (const auto& offer : offers)
            if (offer && offer->OfferID() == offerID)
                return offer;
        return nullptr;
    }

protected:
    /// Whether `offer` takes the best place from the one whose reward is `bestAmount` (none: no best yet), which it
    /// then holds the offer's reward.
    static bool Challenge(const OfferPtr& offer, const AmountPtr& currencyAmount, AmountPtr& bestAmount);
    /// Reads an authored offer list, leaving out entries without an id.
    template <class T>
    static void ReadOffers(const Engine::Json& fields, const char* key, Engine::AssetLoadContext& context,
                           std::vector<Engine::Ptr<T>>& offers);
};

template <class T>
void AOfferGenerator::ReadOffers(const Engine::Json& fields, const char* key, Engine::AssetLoadContext& context,
                                 std::vector<Engine::Ptr<T>>& offers)
{
    // Each entry without an id was reported as it was read.
    if (context.ReadPolymorphicList(fields, key, offers))
        std::erase_if(offers, [](const Engine::Ptr<T>& offer) { return !offer || offer->OfferID().empty(); });
}

} // namespace Vesk::Offers::Generators
