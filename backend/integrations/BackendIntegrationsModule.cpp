/*
 * Registers this module and its types in the type registry, after the purchasing integrations
 * module it sits on. A second call with the same registry still forwards to the purchasing
 * registration but adds nothing of its own.
 */
#include "backend/integrations/BackendIntegrationsModule.h"

#include "backend/integrations/clientupdate/ClientUpdateTypes.h"
#include "backend/integrations/remoteconfig/RemoteConfigTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "purchasing/integrations/PurchasingIntegrationsModule.h"

namespace Vesk::Backend::Integrations
{

void RegisterBackendIntegrationsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Purchasing::Integrations::RegisterPurchasingIntegrationsModule(types, reboots);
    // The name looked up here must stay the same as the one given to AddModule below. If they
    // differ, a repeated call gets past this check and registers the module and its types again.
    if (types.FindModule("backend_integrations") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"backend_integrations",
                                       "Vesk.Backend.Integrations",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View",
                                        "Vesk.UI", "Vesk.Backend", "Vesk.Analytics"}});
    Vesk::ClientUpdate::RegisterClientUpdateTypes(types);
    Vesk::RemoteConfig::RegisterRemoteConfigTypes(types);
}

} // namespace Vesk::Backend::Integrations
