/*
 * Loads the two ticket switches after the base's fields; SkipitsManager combines them with the
 * ticket balance to choose the skip option.
 */
#include "purchasing/skip_tickets/SkipitsConfig.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Skipits
{

void SkipitsConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AGlobalDataObject::ReadFields(fields, context);
    context.Read(fields, "_EnableSkipits", m_EnableSkipits);
    context.Read(fields, "_EnablePickingBetweenSkipAndVideo", m_EnablePickingBetweenSkipAndVideo);
}

} // namespace Vesk::Skipits
