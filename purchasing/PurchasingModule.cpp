/*
 * Adds the purchasing types to a type registry on top of the modules they depend on. The advert
 * module goes first, then the purchasing module's own entry, then the types of each purchasing
 * area. The reboot registry is only passed on to the advert module.
 */
#include "purchasing/PurchasingModule.h"

#include "adverts/AdvertsModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "purchasing/iap/IAPTypes.h"
#include "purchasing/legacy_offers/LegacyOfferTypes.h"
#include "purchasing/offers/OfferTypes.h"
#include "purchasing/offers/views/OfferViewTypes.h"
#include "purchasing/skip_tickets/SkipitsTypes.h"
#include "purchasing/special_offers/SpecialOfferTypes.h"

namespace Vesk::Purchasing
{

void RegisterPurchasingModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Vesk::Adverts::RegisterAdvertsModule(types, reboots);
    // The module entry doubles as the mark that this function has already run on the registry, so
    // a repeated call registers no purchasing type twice. The id here and the one added below must
    // stay the same.
    if (types.FindModule("purchasing") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"purchasing",
                                       "Vesk.Purchasing",
                                       false,
                                       {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View",
                                        "Vesk.Progression", "Vesk.UI", "Vesk.Presentation", "Vesk.CurrencySystem",
                                        "Vesk.Rewards", "Cogfront", "Vesk.Adverts"}});
    RegisterIAPTypes(types);
    Vesk::Offers::RegisterLegacyOfferTypes(types);
    Vesk::UniversalOffers::RegisterOfferTypes(types);
    Vesk::UniversalOffers::View::RegisterOfferViewTypes(types);
    Vesk::Skipits::RegisterSkipitsTypes(types);
    Vesk::SpecialOffers::RegisterSpecialOfferTypes(types);
}

} // namespace Vesk::Purchasing
