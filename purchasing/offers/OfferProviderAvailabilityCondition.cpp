/*
 * Reads the compound condition's own fields and then the provider list, which EvaluationCollection
 * exposes and EvaluationMethod tests one item at a time.
 */
#include "purchasing/offers/OfferProviderAvailabilityCondition.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::UniversalOffers
{

void OfferProviderAvailabilityCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ACompoundCondition::ReadFields(fields, context);
    context.ReadReferenceList(fields, "_OfferProviders", m_OfferProviders);
}

} // namespace Vesk::UniversalOffers
