/*
 * Resolves an offer ID to its provider, or to the offer itself, by walking Definitions() in order,
 * so an ID held by two providers goes to the earlier one.
 */
#include "purchasing/offers/OfferDefinitionsTranslator.h"

namespace Vesk::UniversalOffers
{

bool OfferDefinitionsTranslator::TryGetOfferProvider(const std::string& offerID, ProviderPtr& provider) const
{
    for (const ProviderPtr& candidate : Definitions())
        if (candidate && candidate->ContainsOffer(offerID))
        {
            provider = candidate;
            return true;
        }
    provider = nullptr;
    return false;
}

bool OfferDefinitionsTranslator::TryGetOfferDefinition(const std::string& offerID, OfferPtr& offer) const
{
    return TryGetOfferDefinition<IBaseOffer>(offerID, offer);
}

} // namespace Vesk::UniversalOffers
