/*
 * Adds the purchasing side of live operations to the type registry: first the advert purchasing
 * module it builds on, then its own module entry, then its types.
 */
#include "liveops/purchasing/LiveopsPurchasingModule.h"

#include "adverts/purchasing/AdvertsPurchasingModule.h"
#include "liveops/purchasing/SeasonPurchaseTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::LiveOps::Purchasing
{

void RegisterLiveopsPurchasingModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Stands before the check below, so it runs on each call, even when this module is already
    // registered.
    Vesk::Adverts::Purchasing::RegisterAdvertsPurchasingModule(types, reboots);
    // Looks up the same name that AddModule gets below; if the two differ, a second call registers
    // everything again.
    if (types.FindModule("liveops/purchasing") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"liveops/purchasing",
                                       "Vesk.LiveOps.Purchasing",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Data", "Vesk.Progression", "Vesk.LiveOps",
                                        "Vesk.Adverts", "Vesk.Purchasing"}});
    Seasonality::RegisterSeasonPurchaseTypes(types);
}

} // namespace Vesk::LiveOps::Purchasing
