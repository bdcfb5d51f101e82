#include "integrations/IntegrationsModule.h"

#include "backend/BackendModule.h"
#include "integrations/analytics/AnalyticsTypes.h"
#include "integrations/links/LinksTypes.h"
#include "integrations/platform/PlatformTypes.h"
#include "integrations/rateapp/RateAppTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Integrations
{

void RegisterIntegrationsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Backend::RegisterBackendModule(types, reboots);
    if (types.FindModule("integrations") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"integrations",
                                       "Vesk.Analytics",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.Progression",
                                        "Vesk.CurrencySystem", "Cogfront", "Vesk.Purchasing"}});
    Analytics::RegisterAnalyticsTypes(types);
    ExternalLinks::RegisterLinksTypes(types);
    RegisterPlatformTypes(types);
    RateApp::RegisterRateAppTypes(types);
}

} // namespace Vesk::Integrations
