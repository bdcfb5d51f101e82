/*
 * Loads the advert settings of global data, letting the base class read its own fields first.
 */
#include "adverts/core/AdvertsGlobalData.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Adverts
{

void AdvertsGlobalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    context.Read(fields, "_ReserveSpaceForBanner", m_ReserveSpaceForBanner);
}

} // namespace Vesk::Adverts
