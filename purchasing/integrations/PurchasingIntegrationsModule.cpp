/*
 * Adds the purchasing integrations to the type registry, on top of the general integrations they
 * derive from.
 */
#include "purchasing/integrations/PurchasingIntegrationsModule.h"

#include "integrations/IntegrationsModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "purchasing/integrations/appsflyer/AppsflyerTypes.h"

namespace Vesk::Purchasing::Integrations
{

void RegisterPurchasingIntegrationsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Integrations::RegisterIntegrationsModule(types, reboots);
    // The module's presence marks the work as done, so a repeated call does not register the
    // connector twice. The layer below is called each time, before this check.
    if (types.FindModule("purchasing_integrations") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"purchasing_integrations",
                                       "Vesk.Purchasing.Integrations",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Purchasing", "Vesk.Analytics"}});
    AppsflyerPurchaseTracking::RegisterAppsflyerTypes(types);
}

} // namespace Vesk::Purchasing::Integrations
