/*
 * Fills the three cache references from an asset's fields once the base has read its own; the
 * getters cast the first two to their cache interfaces on each call.
 */
#include "purchasing/offers/OfferGlobalData.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::UniversalOffers
{

void OfferGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    context.ReadReference(fields, "_AdWatchedCountVariable", m_AdWatchedCountVariable);
    context.ReadReference(fields, "_OfferInstanceCacheVariable", m_OfferInstanceCacheVariable);
    context.ReadReference(fields, "_PeriodicOfferCache", m_PeriodicOfferCache);
}

} // namespace Vesk::UniversalOffers
