#include "purchasing/iap/IAPTypes.h"

#include "purchasing/iap/APurchaseListener.h"
#include "purchasing/iap/CustomProductCatalog.h"
#include "purchasing/iap/HasPlayerMadeIAPCondition.h"
#include "purchasing/iap/IAPChargesDefinition.h"
#include "purchasing/iap/PurchasingHistorySaveData.h"
#include "data/serialization/JsonContractAttribute.h"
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
        .Interface<IPurchasingHistoryTracker>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<WebGLIAPManager>("Vesk.Purchasing.WebGLIAPManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IPurchasingManager>()
        .Factory();
    types.Register<IPurchasingHistoryTracker>("Vesk.Purchasing.IPurchasingHistoryTracker").AsInterface();
    types.Register<PurchasingHistorySaveData>("Vesk.Purchasing.PurchasingHistorySaveData")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<PurchasingHistorySaveData>());
    types.Register<HasPlayerMadeIAPCondition>("Vesk.Purchasing.HasPlayerMadeIAPCondition")
        .Base<Vesk::Unlockables::ABoolRequirement>()
        .Factory();
    types.Register<IAPCharges::IAPChargesDefinition>("Vesk.Purchasing.IAPCharges.IAPChargesDefinition")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    types.Register<CustomProductCatalog>("Vesk.Purchasing.CustomProductCatalog")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
}

} // namespace Vesk::Purchasing
