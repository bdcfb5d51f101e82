/*
 * Registers the in-game advert loader so that it can be created by its type name, and installs the
 * offer-wall purchase tracking.
 */
#include "adverts/purchasing/AdvertPurchaseTypes.h"

#include "adverts/purchasing/AdInMoManagerLoader.h"
#include "adverts/purchasing/TapjoyPurchaseTracking.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Adverts::Purchasing
{

void RegisterAdvertPurchaseTypes(Engine::TypeRegistry& types)
{
    types.Register<AdInMoAds::AdInMoManagerLoader>("Vesk.Adverts.AdInMoAds.AdInMoManagerLoader")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // This sets a static hook on the network's class and adds nothing to `types`.
    TapjoyAds::InstallTapjoyPurchaseTracking();
}

} // namespace Vesk::Adverts::Purchasing
