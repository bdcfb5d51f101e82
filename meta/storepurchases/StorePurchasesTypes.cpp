/*
 * Enters the purchase types in the type registry, each under a fixed name. The two bases are
 * marked abstract, while the concrete controllers, listener, definition and translator get a
 * factory.
 */
#include "meta/storepurchases/StorePurchasesTypes.h"

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "meta/storepurchases/OfferCollectionPurchaseListener.h"
#include "meta/storepurchases/PurchaseControllers.h"
#include "meta/storepurchases/PurchaseDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterStorePurchasesTypes(Engine::TypeRegistry& types)
{
    using Vesk::Saving::DefinitionTranslation::SavedDefinition;
    // The empty argument list takes the template's default arguments. Both concrete controllers
    // below name this same instantiation as their base.
    types.Register<APurchaseController<>>("Cogfront.APurchaseController").Base<Vesk::View::AViewBehaviour>().Abstract();
    types.Register<APurchaseDefinition>("Cogfront.APurchaseDefinition").Base<SavedDefinition>().Abstract();
    types.Register<CurrencyPurchaseController>("Cogfront.CurrencyPurchaseController")
        .Base<APurchaseController<>>()
        .Factory();
    types.Register<OfferCollectionPurchaseListener>("Cogfront.OfferCollectionPurchaseListener")
        .Base<Vesk::Purchasing::APurchaseListener>()
        .Factory();
    types.Register<PurchaseDefinition>("Cogfront.PurchaseDefinition").Base<APurchaseDefinition>().Factory();
    // The translator goes through a helper that takes the registry and the name; its result still
    // accepts Factory, like the builders around it.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<PurchaseDefinitionsTranslator>(
        types, "Cogfront.PurchaseDefinitionsTranslator")
        .Factory();
    types.Register<RewardDisplayPurchaseController>("Cogfront.RewardDisplayPurchaseController")
        .Base<APurchaseController<>>()
        .Factory();
}

} // namespace Cogfront
