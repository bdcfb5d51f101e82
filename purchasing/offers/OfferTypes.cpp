#include "purchasing/offers/OfferTypes.h"

#include <string>

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "platform/reflection/TypeBuilder.h"
#include "purchasing/offers/OfferManager.h"
#include "purchasing/offers/OfferProviderAvailabilityCondition.h"
#include "purchasing/offers/SaleTriggerDefinition.h"

namespace Vesk::UniversalOffers
{

void RegisterOfferTypes(Engine::TypeRegistry& types)
{
    namespace Translation = Saving::DefinitionTranslation;
    const std::string prefix = "Vesk.UniversalOffers.";
    types.Register<OfferManager>(prefix + "OfferManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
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
    types.Register<OfferProviderAvailabilityCondition>(prefix + "OfferProviderAvailabilityCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<TriggeredSales::SaleTriggerDefinition>(prefix + "TriggeredSales.SaleTriggerDefinition")
        .Base<Translation::SavedDefinition>()
        .Factory();
    Translation::RegisterDefinitionsTranslator<TriggeredSales::SaleTriggerDefinitionsTranslator>(
        types, prefix + "TriggeredSales.SaleTriggerDefinitionsTranslator")
        .Factory();
}

} // namespace Vesk::UniversalOffers
