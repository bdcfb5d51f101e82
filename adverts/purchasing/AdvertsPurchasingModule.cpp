/*
 * Adds the advert purchasing module to a type registry, after the purchasing module it depends on.
 */
#include "adverts/purchasing/AdvertsPurchasingModule.h"

#include "adverts/purchasing/AdvertPurchaseTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "purchasing/PurchasingModule.h"

namespace Vesk::Adverts::Purchasing
{

void RegisterAdvertsPurchasingModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Purchasing::RegisterPurchasingModule(types, reboots);
    // A repeated call with the same registry stops here, so the module and its types are added
    // once; the call above runs every time and comes first because the module names
    // "Vesk.Purchasing" as a dependency.
    if (types.FindModule("adverts/purchasing") != nullptr)
        return;
    types.AddModule(
        Engine::ModuleInfo{"adverts/purchasing",
                           "Vesk.Adverts.Purchasing",
                           false,
                           {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.CurrencySystem",
                            "Vesk.Rewards", "Cogfront", "Vesk.Adverts", "Vesk.Purchasing"}});
    RegisterAdvertPurchaseTypes(types);
}

} // namespace Vesk::Adverts::Purchasing
