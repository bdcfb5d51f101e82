/*
 * Enters the game's offer classes into the engine's type registry, each under a fixed name
 * together with its base, its interfaces and whether it is abstract, an interface or has a
 * factory. RegisterOffersTypes is the way in and calls one helper for each group. No group names a
 * base or interface that another group registers, so the groups do not lean on each other. Inside
 * a group, a base or interface registered here comes before the types that name it; keep that
 * order when adding entries.
 */
#include "meta/offers/OffersTypes.h"

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "meta/offers/LocalOfferManager.h"
#include "meta/offers/OfferDefinitionProvider.h"
#include "meta/offers/OfferInstance.h"
#include "meta/offers/OfferPurchaseConditions.h"
#include "meta/offers/OfferPurchaseResetVariable.h"
#include "meta/offers/PeriodicOfferNotificationPreset.h"
#include "meta/offers/PeriodicOfferSelectorDefinitionProvider.h"
#include "meta/offers/PeriodicOfferVariants.h"
#include "meta/offers/PurchasedOfferCounterVariable.h"
#include "meta/offers/decorators/OfferDecoratorDefinitionsTranslator.h"
#include "meta/offers/decorators/OfferDecorators.h"
#include "meta/offers/handlers/AdvertWithSkipOfferHandler.h"
#include "meta/offers/handlers/OfferHandlers.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{
namespace
{

// The name string is independent of the C++ class name, so renaming a class leaves the registered
// name unchanged until the string is edited too.
void RegisterOfferRecordTypes(Engine::TypeRegistry& types)
{
    using Vesk::DataStructures::Variables::AVariable;
    using Vesk::Saving::DataContainers::IPersistentDataContainer;
    types.Register<PurchasedOfferCounterVariable>("Cogfront.PurchasedOfferCounterVariable")
        .Base<AVariable<>>()
        .Interface<IPersistentDataContainer>()
        .Factory();
    // The entry names AVariable<> as base, not the direct C++ base
    // APersistentListVariable<PurchaseResetInfo>, so it does not state the link to that list
    // class. The container interface is listed separately for the same reason: the entry holds
    // just what is spelled out in this chain.
    types.Register<OfferPurchaseResetVariable>("Cogfront.OfferPurchaseResetVariable")
        .Base<AVariable<>>()
        .Interface<IPersistentDataContainer>()
        .Factory();
}

// Registers the decorator contexts first, then the decorators. The five concrete contexts and the
// five decorators built on OfferDecoratorWithContext<> pair up by name, such as
// TextDecoratorContext and TextDecorator, so a new decorator of that kind usually means an entry
// in both halves.
void RegisterOfferDecoratorTypes(Engine::TypeRegistry& types)
{
    using Vesk::Saving::DefinitionTranslation::SavedDefinition;
    types.Register<ADecoratorContext>("Cogfront.ADecoratorContext").Abstract();
    types.Register<UniversalVisualDecoratorContext>("Cogfront.UniversalVisualDecoratorContext")
        .Base<ADecoratorContext>()
        .Factory();
    types.Register<TextDecoratorContext>("Cogfront.TextDecoratorContext").Base<ADecoratorContext>().Factory();
    types.Register<PriceDecoratorContext>("Cogfront.PriceDecoratorContext").Base<ADecoratorContext>().Factory();
    types.Register<IAPDiscountDecoratorContext>("Cogfront.IAPDiscountDecoratorContext")
        .Base<ADecoratorContext>()
        .Factory();
    types.Register<FirstTimePurchaseDecoratorContext>("Cogfront.FirstTimePurchaseDecoratorContext")
        .Base<ADecoratorContext>()
        .Factory();
    types.Register<AOfferDecoratorDefinition>("Cogfront.AOfferDecoratorDefinition").Base<SavedDefinition>().Abstract();
    // This decorator sits directly under the abstract definition and has no context entry, unlike
    // the ones that follow.
    types.Register<OfferDecoratorDefinition>("Cogfront.OfferDecoratorDefinition")
        .Base<AOfferDecoratorDefinition>()
        .Factory();
    // The empty brackets pick the template's default arguments, and the name string leaves them
    // out. This entry is the shared step in the chain: TextDecorator, then
    // OfferDecoratorWithContext, then AOfferDecoratorDefinition, then SavedDefinition.
    types.Register<OfferDecoratorWithContext<>>("Cogfront.OfferDecoratorWithContext")
        .Base<AOfferDecoratorDefinition>()
        .Abstract();
    types.Register<UniversalVisualDecorator>("Cogfront.UniversalVisualDecorator")
        .Base<OfferDecoratorWithContext<>>()
        .Factory();
    types.Register<TextDecorator>("Cogfront.TextDecorator").Base<OfferDecoratorWithContext<>>().Factory();
    types.Register<PriceDecorator>("Cogfront.PriceDecorator").Base<OfferDecoratorWithContext<>>().Factory();
    types.Register<IAPDiscountDecorator>("Cogfront.IAPDiscountDecorator").Base<OfferDecoratorWithContext<>>().Factory();
    types.Register<FirstTimePurchaseDecorator>("Cogfront.FirstTimePurchaseDecorator")
        .Base<OfferDecoratorWithContext<>>()
        .Factory();
    types.Register<UniversalVisualDecoratorPreset>("Cogfront.UniversalVisualDecoratorPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // The translator goes through the definition translation's own registration function instead
    // of types.Register. Its result is still chained, so the factory has to be asked for here as
    // well.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<OfferDecoratorDefinitionsTranslator>(
        types, "Cogfront.OfferDecoratorDefinitionsTranslator")
        .Factory();
}

// Covers the offer interfaces, the sale variants, the provider, the saved instance, the manager
// and the two purchase checks. IOffer must stay ahead of IOfferDefinition and OfferInstance, which
// both name it.
void RegisterOfferModelTypes(Engine::TypeRegistry& types)
{
    using Vesk::UniversalOffers::IBaseOffer;
    using Vesk::UniversalOffers::Definitions::ABaseOfferDefinitionProvider;
    types.Register<IOffer>("Cogfront.IOffer").Interface<IBaseOffer>().AsInterface();
    types.Register<IOfferDefinition>("Cogfront.IOfferDefinition").Interface<IOffer>().AsInterface();
    types.Register<ISaleVariant>("Cogfront.ISaleVariant").AsInterface();
    // Both sale variants are entered by their ISaleVariant interface alone; the timing templates
    // they inherit from in C++ are not mentioned.
    types.Register<OneTimeSaleVariant>("Cogfront.OneTimeSaleVariant").Interface<ISaleVariant>().Factory();
    types.Register<PeriodicSaleVariant>("Cogfront.PeriodicSaleVariant").Interface<ISaleVariant>().Factory();
    types.Register<OfferDefinitionProvider>("Cogfront.OfferDefinitionProvider")
        .Base<ABaseOfferDefinitionProvider<>>()
        .Factory();
    // Besides its interface, the instance carries a JSON contract made for its own type, the one
    // attribute attached in these registrations.
    types.Register<OfferInstance>("Cogfront.OfferInstance")
        .Interface<IOffer>()
        .Factory()
        .Attribute(Vesk::Serialization::JsonContractAttribute::Of<OfferInstance>());
    types.Register<LocalOfferManager>("Cogfront.LocalOfferManager")
        .Base<Vesk::UniversalOffers::OfferManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<IsOfferPurchasedCondition>("Cogfront.IsOfferPurchasedCondition")
        .Base<Vesk::Conditions::ABoolCondition>()
        .Factory();
    types.Register<OfferPurchasedRequirement>("Cogfront.OfferPurchasedRequirement")
        .Base<Vesk::Unlockables::ABoolRequirement>()
        .Factory();
}

// The alias stands for one concrete class, AOfferHandler with its default arguments. Another
// instantiation of that template would be a different type to the registry.
void RegisterOfferHandlerTypes(Engine::TypeRegistry& types)
{
    using Handler = Vesk::UniversalOffers::Handlers::AOfferHandler<>;
    types.Register<AdvertOfferHandler>("Cogfront.AdvertOfferHandler").Base<Handler>().Factory();
    // The one handler here that also lists the asset field reader interface.
    types.Register<AdvertWithSkipOfferHandler>("Cogfront.AdvertWithSkipOfferHandler")
        .Base<Handler>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<FreeCurrencyOfferHandler>("Cogfront.FreeCurrencyOfferHandler").Base<Handler>().Factory();
    types.Register<VirtualCurrencyOfferHandler>("Cogfront.VirtualCurrencyOfferHandler").Base<Handler>().Factory();
    types.Register<RealCurrencyOfferHandler>("Cogfront.RealCurrencyOfferHandler").Base<Handler>().Factory();
}

void RegisterPeriodicOfferTypes(Engine::TypeRegistry& types)
{
    types.Register<IPeriodicOfferVariant>("Cogfront.IPeriodicOfferVariant").AsInterface();
    types.Register<PeriodicOfferVariant>("Cogfront.PeriodicOfferVariant").Interface<IPeriodicOfferVariant>().Factory();
    types.Register<RegenCurrencyPeriodicOfferVariant>("Cogfront.RegenCurrencyPeriodicOfferVariant")
        .Interface<IPeriodicOfferVariant>()
        .Factory();
    // Names the same base as OfferDefinitionProvider, so the registry ties the plain and the
    // periodic provider together through it.
    types.Register<PeriodicOfferSelectorDefinitionProvider>("Cogfront.PeriodicOfferSelectorDefinitionProvider")
        .Base<Vesk::UniversalOffers::Definitions::ABaseOfferDefinitionProvider<>>()
        .Factory();
    types.Register<PeriodicOfferNotificationPreset>("Cogfront.PeriodicOfferNotificationPreset")
        .Base<Vesk::Notifications::LocalNotificationPreset>()
        .Factory();
}

} // namespace

void RegisterOffersTypes(Engine::TypeRegistry& types)
{
    // The helpers are local to this source file, so a new group takes effect only once it is
    // called from here.
    RegisterOfferRecordTypes(types);
    RegisterOfferDecoratorTypes(types);
    RegisterOfferModelTypes(types);
    RegisterOfferHandlerTypes(types);
    RegisterPeriodicOfferTypes(types);
}

} // namespace Cogfront
