/*
 * Fills the type registry with the purchasing types: managers, listeners, reward resolvers,
 * displays, buttons, loggers, trackers and data objects. Each entry pairs a C++ type with a dotted
 * name and then adds its base, its interfaces and its kind. Types closed with Factory are the
 * concrete ones, while Abstract and AsInterface mark those that serve as bases or contracts. The
 * whole table is built by one call, which keeps no state of its own.
 */
#include "purchasing/iap/IAPTypes.h"

#include "purchasing/iap/ABaseVCExchangeButton.h"
#include "purchasing/iap/APurchaseListener.h"
#include "purchasing/iap/VCOfferExchangeButton.h"
#include "purchasing/iap/IAPOfferPurchaseButton.h"
#include "purchasing/iap/RestorePurchasesButton.h"
#include "purchasing/iap/GlobalCurrencyRewardResolver.h"
#include "purchasing/iap/PurchaseListener.h"
#include "purchasing/iap/AppsflyerPurchaseTracker.h"
#include "purchasing/iap/IAPManagerCheats.h"
#include "purchasing/iap/CustomProductCatalog.h"
#include "purchasing/iap/HasPlayerMadeIAPCondition.h"
#include "purchasing/iap/IAPChargesDefinition.h"
#include "purchasing/iap/PurchasingHistorySaveData.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/iap/IAPLogsSendButton.h"
#include "purchasing/iap/IAPPersistentLogger.h"
#include "purchasing/iap/LocallyInitiatedPurchasesTracker.h"
#include "purchasing/iap/WebGLIAPManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Purchasing
{

// The dotted names repeat the C++ namespaces, so Display::Buttons::IAPPurchaseButton is entered as
// "Vesk.Purchasing.Display.Buttons.IAPPurchaseButton". They are plain strings: renaming or moving
// a class in C++ does not change the name it is registered under.
void RegisterIAPTypes(Engine::TypeRegistry& types)
{
    types.Register<IPurchasingManager>("Vesk.Purchasing.IPurchasingManager").AsInterface();
    // The abstract base carries the MonoBehaviour link, and the concrete listener below names only
    // this class as its base.
    types.Register<APurchaseListener>("Vesk.Purchasing.APurchaseListener").Base<Engine::MonoBehaviour>().Abstract();
    types.Register<PurchaseListener>("Vesk.Purchasing.PurchaseListener")
        .Base<APurchaseListener>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Resolvers form a small tree: the bundle and rewardless kinds sit directly under this type,
    // and the global currency one sits under the bundle kind.
    types.Register<APurchaseRewardResolver>("Vesk.Purchasing.APurchaseRewardResolver")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Abstract();
    types.Register<ABundleRewardResolver>("Vesk.Purchasing.ABundleRewardResolver")
        .Base<APurchaseRewardResolver>()
        .Abstract();
    types.Register<GlobalCurrencyRewardResolver>("Vesk.Purchasing.GlobalCurrencyRewardResolver")
        .Base<ABundleRewardResolver>()
        .Factory();
    // Closed as abstract, so this entry has no factory, unlike the global currency resolver above.
    types.Register<RewardlessPurchaseResolver>("Vesk.Purchasing.RewardlessPurchaseResolver")
        .Base<APurchaseRewardResolver>()
        .Abstract();
    // Start of the product display chain: this type, IAPPurchaseDisplay, IAPPurchaseButton, then
    // IAPOfferPurchaseButton. Each entry names just its direct base, so a class put in between
    // means changing the Base of the one below it.
    types.Register<Display::AIAPPurchaseDisplay>("Vesk.Purchasing.Display.AIAPPurchaseDisplay")
        .Base<View::ParentViewBehaviour>()
        .Abstract();
    types.Register<Display::IAPPurchaseDisplay>("Vesk.Purchasing.Display.IAPPurchaseDisplay")
        .Base<Display::AIAPPurchaseDisplay>()
        .Factory();
    types.Register<Display::Buttons::IAPPurchaseButton>("Vesk.Purchasing.Display.Buttons.IAPPurchaseButton")
        .Base<Display::IAPPurchaseDisplay>()
        .Factory();
    types.Register<Display::Buttons::IOfferConsumer>("Vesk.Purchasing.Display.Buttons.IOfferConsumer").AsInterface();
    // The consumer interface is listed here because the plain purchase button does not have it;
    // only the offer buttons raise the consumed event.
    types.Register<Display::Buttons::IAPOfferPurchaseButton>("Vesk.Purchasing.Display.Buttons.IAPOfferPurchaseButton")
        .Base<Display::Buttons::IAPPurchaseButton>()
        .Interface<Display::Buttons::IOfferConsumer>()
        .Factory();
    // A plain MonoBehaviour and not part of the display chain, so it has no product display as a
    // base.
    types.Register<Display::Buttons::RestorePurchasesButton>("Vesk.Purchasing.Display.Buttons.RestorePurchasesButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    // The exchange displays split here into two sibling branches, one through
    // BaseVCExchangeDisplay and one through VCOfferExchangeDisplay. A button of the offer branch
    // is therefore not a BaseVCExchangeDisplay.
    types.Register<Display::ABaseVCExchangeDisplay>("Vesk.Purchasing.Display.ABaseVCExchangeDisplay")
        .Base<View::ParentViewBehaviour>()
        .Abstract();
    types.Register<Display::BaseVCExchangeDisplay>("Vesk.Purchasing.Display.BaseVCExchangeDisplay")
        .Base<Display::ABaseVCExchangeDisplay>()
        .Factory();
    types.Register<Display::VCOfferExchangeDisplay>("Vesk.Purchasing.Display.VCOfferExchangeDisplay")
        .Base<Display::ABaseVCExchangeDisplay>()
        .Factory();
    // An abstract type over a concrete one: the display it extends can be created by itself, this
    // button base cannot.
    types.Register<Display::Buttons::ABaseVCExchangeButton>("Vesk.Purchasing.Display.Buttons.ABaseVCExchangeButton")
        .Base<Display::BaseVCExchangeDisplay>()
        .Abstract();
    types.Register<Display::Buttons::AVCOfferExchangeButton>("Vesk.Purchasing.Display.Buttons.AVCOfferExchangeButton")
        .Base<Display::VCOfferExchangeDisplay>()
        .Abstract();
    types.Register<Display::Buttons::VCOfferExchangeButton>("Vesk.Purchasing.Display.Buttons.VCOfferExchangeButton")
        .Base<Display::Buttons::AVCOfferExchangeButton>()
        .Interface<Display::Buttons::IOfferConsumer>()
        .Factory();
    // Serves as purchase service and purchase history in one object, and also as a loadable that
    // reads its fields from asset data.
    types.Register<IAPManager>("Vesk.Purchasing.IAPManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IPurchasingManager>()
        .Interface<IPurchasingHistoryTracker>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Shares only the purchasing interface with IAPManager; its entry lists no history tracker,
    // loadable or field reader.
    types.Register<WebGLIAPManager>("Vesk.Purchasing.WebGLIAPManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IPurchasingManager>()
        .Factory();
    types
        .Register<AppsflyerPurchaseTracking::AppsflyerPurchaseTracker>(
            "Vesk.Purchasing.AppsflyerPurchaseTracking.AppsflyerPurchaseTracker")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<IAPCheats::IAPManagerCheats>("Vesk.Purchasing.IAPCheats.IAPManagerCheats")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<Logs::IAPLogsSendButton>("Vesk.Purchasing.Logs.IAPLogsSendButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The entry names the MonoBehaviour base and the field reader; the C++ class also derives from
    // AIAPLogger, which is not listed here.
    types.Register<Logs::IAPPersistentLogger>("Vesk.Purchasing.Logs.IAPPersistentLogger")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The interface gets its own entry, and the tracker that follows refers to it.
    types
        .Register<LocallyInitiatedPurchases::ILocallyInitiatedPurchases>(
            "Vesk.Purchasing.LocallyInitiatedPurchases.ILocallyInitiatedPurchases")
        .AsInterface();
    types
        .Register<LocallyInitiatedPurchases::LocallyInitiatedPurchasesTracker>(
            "Vesk.Purchasing.LocallyInitiatedPurchases.LocallyInitiatedPurchasesTracker")
        .Base<Engine::MonoBehaviour>()
        .Interface<LocallyInitiatedPurchases::ILocallyInitiatedPurchases>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // IAPManager above already names this interface, so an interface is referred to here before
    // its own entry is made.
    types.Register<IPurchasingHistoryTracker>("Vesk.Purchasing.IPurchasingHistoryTracker").AsInterface();
    // A plain data type without a base; the attribute attaches the JSON contract made for this
    // same class.
    types.Register<PurchasingHistorySaveData>("Vesk.Purchasing.PurchasingHistorySaveData")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<PurchasingHistorySaveData>());
    // Both a variable and a persistent data container, unlike the plain save data above.
    types.Register<PurchasingHistorySaveVariable>("Vesk.Purchasing.PurchasingHistorySaveVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // Registered as a boolean requirement, outside the MonoBehaviour and scriptable object
    // families used by its neighbours.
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
