/*
 * Copies the two authored AppsFlyer settings into their members; the component list is not read
 * from the fields.
 */
#include "integrations/attribution/AppsFlyerManager.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::External::AppsFlyer
{

void AppsFlyerManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_DevKey", m_DevKey);
    context.Read(fields, "_AppID", m_AppID);
}

} // namespace Vesk::External::AppsFlyer
