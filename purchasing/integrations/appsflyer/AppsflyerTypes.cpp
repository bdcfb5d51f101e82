/*
 * Makes the purchase connector known to the type registry under its full name, with its base type
 * and a factory, so it can be found and created by name.
 */
#include "purchasing/integrations/appsflyer/AppsflyerTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "purchasing/integrations/appsflyer/AppsflyerIAPConnector.h"

namespace Vesk::Purchasing::AppsflyerPurchaseTracking
{

void RegisterAppsflyerTypes(Engine::TypeRegistry& types)
{
    types.Register<AppsflyerIAPConnector>("Vesk.Purchasing.AppsflyerPurchaseTracking.AppsflyerIAPConnector")
        .Base<External::AppsFlyer::AAppsFlyerComponent>()
        .Factory();
}

} // namespace Vesk::Purchasing::AppsflyerPurchaseTracking
