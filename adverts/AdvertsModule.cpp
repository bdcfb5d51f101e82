/*
 * Registers the liveops module, then the advert module's entry with the modules it names, and last
 * the consent, core, network and offer wall types. A registry that already holds the entry gets
 * none of these advert types a second time.
 */
#include "adverts/AdvertsModule.h"

#include "adverts/consent/ConsentTypes.h"
#include "adverts/core/AdvertCoreTypes.h"
#include "adverts/networks/NetworkTypes.h"
#include "adverts/offer_wall/OfferWallTypes.h"
#include "liveops/LiveopsModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Adverts
{

void RegisterAdvertsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    LiveOps::RegisterLiveopsModule(types, reboots);
    // The lookup uses the key the entry below is added under. The liveops registration above is
    // outside this guard and runs on every call.
    if (types.FindModule("adverts") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"adverts",
                                       "Vesk.Adverts",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View",
                                        "Vesk.Progression", "Vesk.UI", "Vesk.Presentation", "Vesk.CurrencySystem",
                                        "Vesk.Rewards", "Cogfront", "Vesk.LiveOps"}});
    Consent::RegisterConsentTypes(types);
    RegisterAdvertCoreTypes(types);
    RegisterNetworkTypes(types);
    OfferWallUtils::RegisterOfferWallTypes(types);
}

} // namespace Vesk::Adverts
