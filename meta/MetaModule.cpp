/*
 * Registers the game's meta module and its types, on top of the backend integrations module.
 * Control runs in one straight pass: the lower modules first, then a guard that ends a repeated
 * call, then the module's own record with its dependencies, and last one registration function per
 * feature area. Those functions receive only the type registry; the reboot registry goes no
 * further than the integrations call.
 */
#include "meta/MetaModule.h"

#include "backend/integrations/BackendIntegrationsModule.h"
#include "meta/cardbundles/CardBundlesTypes.h"
#include "meta/analytics/MetaAnalyticsTypes.h"
#include "meta/authentication/MetaAuthenticationTypes.h"
#include "meta/autoplay/MetaAutoPlayTypes.h"
#include "meta/battlepass/MetaBattlePassTypes.h"
#include "meta/cloudsave/MetaCloudSaveTypes.h"
#include "meta/deeplinking/MetaDeepLinkingTypes.h"
#include "meta/loader/MetaLoaderTypes.h"
#include "meta/messages/MessagesTypes.h"
#include "meta/monetization/MonetizationTypes.h"
#include "meta/navigation/MetaNavigationTypes.h"
#include "meta/news/MetaNewsTypes.h"
#include "meta/notificationdots/NotificationDotsTypes.h"
#include "meta/offerwall/MetaOfferWallTypes.h"
#include "meta/offers/OffersTypes.h"
#include "meta/offerviews/OfferViewsTypes.h"
#include "meta/profile/ProfileTypes.h"
#include "meta/remoteswitches/RemoteSwitchesTypes.h"
#include "meta/rewardwrappers/RewardWrappersTypes.h"
#include "meta/settings/SettingsTypes.h"
#include "meta/share/ShareTypes.h"
#include "meta/shop/MetaShopTypes.h"
#include "meta/sound/SoundTypes.h"
#include "meta/storepurchases/StorePurchasesTypes.h"
#include "meta/support/SupportTypes.h"
#include "meta/tabs/TabsTypes.h"
#include "meta/tutorials/TutorialsTypes.h"
#include "meta/viewhelpers/ViewHelpersTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Cogfront
{

void RegisterMetaModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Stands before the guard, so it runs on repeated calls too, and the lower modules are handed
    // the given reboot registry even when the type registry already knows this module.
    Vesk::Backend::Integrations::RegisterBackendIntegrationsModule(types, reboots);
    // The lookup uses the short key, so it must stay the same as the first value of the ModuleInfo
    // below, or a second call would register the types again.
    if (types.FindModule("meta") != nullptr)
        return;
    // The dependencies are written as dotted names, like the module's own second value, and not as
    // short keys.
    types.AddModule(Engine::ModuleInfo{"meta",
                                       "Cogfront.Meta",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View",
                                        "Vesk.UI", "Vesk.CurrencySystem", "Cogfront", "Vesk.LiveOps"}});
    // A new feature area needs its call in this block, after the guard, so that it too runs once
    // per registry.
    RegisterCardBundlesTypes(types);
    RegisterMessagesTypes(types);
    RegisterMetaAnalyticsTypes(types);
    RegisterMetaAuthenticationTypes(types);
    RegisterMetaAutoPlayTypes(types);
    RegisterMetaBattlePassTypes(types);
    RegisterMetaCloudSaveTypes(types);
    RegisterMetaDeepLinkingTypes(types);
    RegisterMetaLoaderTypes(types);
    RegisterMetaNavigationTypes(types);
    RegisterMetaNewsTypes(types);
    RegisterMetaOfferWallTypes(types);
    RegisterMonetizationTypes(types);
    RegisterNotificationDotsTypes(types);
    RegisterOffersTypes(types);
    RegisterOfferViewsTypes(types);
    RegisterProfileTypes(types);
    RegisterRemoteSwitchesTypes(types);
    RegisterRewardWrappersTypes(types);
    RegisterSettingsTypes(types);
    RegisterShareTypes(types);
    RegisterMetaShopTypes(types);
    RegisterSoundTypes(types);
    RegisterStorePurchasesTypes(types);
    RegisterSupportTypes(types);
    RegisterTabsTypes(types);
    RegisterTutorialsTypes(types);
    RegisterViewHelpersTypes(types);
}

} // namespace Cogfront
