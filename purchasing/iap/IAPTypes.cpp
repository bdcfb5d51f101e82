#include "purchasing/iap/IAPTypes.h"

#include "purchasing/iap/APurchaseListener.h"
#include "purchasing/iap/CustomProductCatalog.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/iap/WebGLIAPManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Purchasing
{

void RegisterIAPTypes(Engine::TypeRegistry& types)
{
    types.Register<IPurchasingManager>("Vesk.Purchasing.IPurchasingManager").AsInterface();
    types.Register<APurchaseListener>("Vesk.Purchasing.APurchaseListener").Base<Engine::MonoBehaviour>().Abstract();
    types.Register<IAPManager>("Vesk.Purchasing.IAPManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IPurchasingManager>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<WebGLIAPManager>("Vesk.Purchasing.WebGLIAPManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IPurchasingManager>()
        .Factory();
    types.Register<CustomProductCatalog>("Vesk.Purchasing.CustomProductCatalog")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
}

} // namespace Vesk::Purchasing
