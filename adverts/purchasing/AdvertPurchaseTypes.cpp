#include "adverts/purchasing/AdvertPurchaseTypes.h"

#include "adverts/purchasing/TapjoyPurchaseTracking.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Adverts::Purchasing
{

void RegisterAdvertPurchaseTypes(Engine::TypeRegistry& types)
{
    static_cast<void>(types);
    TapjoyAds::InstallTapjoyPurchaseTracking();
}

} // namespace Vesk::Adverts::Purchasing
