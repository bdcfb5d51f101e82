/*
 * Registers the backend module and then, once per type registry, the integrations module entry and
 * its types. The type work is handed to one registration function per feature area, and the reboot
 * registry is used only by the backend call.
 */
#include "integrations/IntegrationsModule.h"

#include "backend/BackendModule.h"
#include "integrations/analytics/AnalyticsTypes.h"
#include "integrations/analytics/adtracking/AdTrackingTypes.h"
#include "integrations/attribution/AttributionTypes.h"
#include "integrations/deeplinking/DeepLinkingTypes.h"
#include "integrations/links/LinksTypes.h"
#include "integrations/notifications/NotificationsTypes.h"
#include "integrations/platform/PlatformTypes.h"
#include "integrations/push/PushTypes.h"
#include "integrations/rateapp/RateAppTypes.h"
#include "integrations/web/WebTypes.h"
#include "integrations/webhook/WebhookTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Integrations
{

void RegisterIntegrationsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Comes before the check, so it runs again on repeated calls and has to cope with that itself;
    // it also puts the lower modules in the registry ahead of this one.
    Vesk::Backend::RegisterBackendModule(types, reboots);
    // Looks for the id that AddModule enters below; the two strings must stay equal, or a repeated
    // call would go on to register everything again.
    if (types.FindModule("integrations") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"integrations",
                                       "Vesk.Analytics",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.Progression",
                                        "Vesk.CurrencySystem", "Cogfront", "Vesk.Purchasing"}});
    Analytics::RegisterAdTrackingTypes(types);
    Analytics::RegisterAnalyticsTypes(types);
    External::RegisterAttributionTypes(types);
    DeepLinking::RegisterDeepLinkingTypes(types);
    ExternalLinks::RegisterLinksTypes(types);
    Notifications::RegisterNotificationsTypes(types);
    RegisterPlatformTypes(types);
    PushNotifications::RegisterPushTypes(types);
    RateApp::RegisterRateAppTypes(types);
    Web::RegisterWebTypes(types);
    Webhooks::RegisterWebhookTypes(types);
}

} // namespace Vesk::Integrations
