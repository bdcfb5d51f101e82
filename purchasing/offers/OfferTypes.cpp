/*
 * Registers the offer system's types with the engine's type registry, giving each a text name, its
 * base or interfaces and, for the types that can be created by name, a factory. It is one straight
 * run over the registry passed in and keeps no state of its own. Where a registration names a base
 * or interface that is also registered here, that one comes first, and a new type should keep to
 * this order.
 */
#include "purchasing/offers/OfferTypes.h"

#include <string>

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "platform/reflection/TypeBuilder.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "purchasing/offers/OfferGlobalData.h"
#include "purchasing/offers/OfferManager.h"
#include "purchasing/offers/OfferProviderAvailabilityCondition.h"
#include "purchasing/offers/OfferRollTableDefinition.h"
#include "purchasing/offers/SaleTriggerDefinition.h"

namespace Vesk::UniversalOffers
{

void RegisterOfferTypes(Engine::TypeRegistry& types)
{
    namespace Translation = Saving::DefinitionTranslation;
    // Each name below is this prefix plus a suffix, for example "Vesk.UniversalOffers." and
    // "Utils.OfferAdWatchedData" give "Vesk.UniversalOffers.Utils.OfferAdWatchedData". The names
    // are plain strings, so renaming or moving a C++ class does not change them.
    const std::string prefix = "Vesk.UniversalOffers.";
    types.Register<OfferManager>(prefix + "OfferManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
    // Abstract and without a factory: concrete handlers need registrations of their own.
    types.Register<Handlers::AOfferHandler<>>(prefix + "Handlers.AOfferHandler")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<Definitions::ABaseOfferDefinitionProvider<>>(prefix + "Definitions.ABaseOfferDefinitionProvider")
        .Base<Translation::SavedDefinition>()
        .Abstract();
    types
        .Register<Definitions::InvalidatedOfferDefinitionProvider>(prefix +
                                                                   "Definitions.InvalidatedOfferDefinitionProvider")
        .Base<Definitions::ABaseOfferDefinitionProvider<>>()
        .Factory();
    Translation::RegisterDefinitionsTranslator<OfferDefinitionsTranslator>(types, prefix + "OfferDefinitionsTranslator")
        .Factory();
    // Registered directly under ABoolCondition; the ACompoundCondition template that lies between
    // them in C++ is not named here.
    types.Register<OfferProviderAvailabilityCondition>(prefix + "OfferProviderAvailabilityCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<TriggeredSales::SaleTriggerDefinition>(prefix + "TriggeredSales.SaleTriggerDefinition")
        .Base<Translation::SavedDefinition>()
        .Factory();
    Translation::RegisterDefinitionsTranslator<TriggeredSales::SaleTriggerDefinitionsTranslator>(
        types, prefix + "TriggeredSales.SaleTriggerDefinitionsTranslator")
        .Factory();

    types.Register<OfferGlobalData>(prefix + "OfferGlobalData").Base<Core::Data::EnhancedScriptableObject>().Factory();
    // The two cache data types carry a JSON contract built from the C++ type, as they are the
    // values held by the variables registered below.
    types.Register<Utils::OfferAdWatchedData>(prefix + "Utils.OfferAdWatchedData")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<Utils::OfferAdWatchedData>());
    types.Register<Utils::OfferInstanceCacheData>(prefix + "Utils.OfferInstanceCacheData")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<Utils::OfferInstanceCacheData>());
    // The cache interfaces are registered ahead of the variables that implement them.
    // OfferGlobalData finds the first two by casting its variables to these interfaces.
    types.Register<Utils::IOfferAdWatchedCache>(prefix + "Utils.IOfferAdWatchedCache").AsInterface();
    types.Register<Utils::IOfferInstanceCache>(prefix + "Utils.IOfferInstanceCache").AsInterface();
    types.Register<Utils::IPeriodicOfferCache>(prefix + "Utils.IPeriodicOfferCache").AsInterface();
    types.Register<Utils::OfferAdWatchedPlayerPrefsVariable>(prefix + "Utils.OfferAdWatchedPlayerPrefsVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Utils::IOfferAdWatchedCache>()
        .Factory();
    types.Register<Utils::OfferInstanceCachePlayerPrefsVariable>(prefix + "Utils.OfferInstanceCachePlayerPrefsVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Utils::IOfferInstanceCache>()
        .Factory();
    // Unlike the two variables above, this one is also registered as a persistent data container.
    types.Register<Utils::PeriodicOfferCacheVariable>(prefix + "Utils.PeriodicOfferCacheVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Interface<Utils::IPeriodicOfferCache>()
        .Factory();
    // The table's records have no registration here: OfferRollTableDefinition::ReadFields creates
    // them directly with MakeObject, so no type name is looked up for them.
    types.Register<RollTables::OfferRollTableDefinition>(prefix + "RollTables.OfferRollTableDefinition")
        .Base<Translation::SavedDefinition>()
        .Factory();
    Translation::RegisterDefinitionsTranslator<RollTables::OfferRollTableDefinitionsTranslator>(
        types, prefix + "RollTables.OfferRollTableDefinitionsTranslator")
        .Factory();
    // IBaseOffer precedes IBaseOfferInstance, which lists it as an interface, so an offer instance
    // also counts as an offer in the registry.
    types.Register<IBaseOffer>(prefix + "IBaseOffer").AsInterface();
    types.Register<IBaseOfferInstance>(prefix + "IBaseOfferInstance").Interface<IBaseOffer>().AsInterface();
}

} // namespace Vesk::UniversalOffers
