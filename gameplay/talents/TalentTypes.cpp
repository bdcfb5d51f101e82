/*
 * Registers the talent classes with the type registry, each under a fixed "Cogfront." name and
 * with a factory, so they can be found by that name and created without naming the C++ class. The
 * data side comes first: talent, translator, saved root, saved variable and manager. The view
 * components follow. Bases and interfaces are stated by hand here, so a change to a class's
 * inheritance must be repeated in its registration.
 */
#include "gameplay/talents/TalentTypes.h"

#include "core/loader/ILoadable.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "gameplay/talents/TalentDefinition.h"
#include "gameplay/talents/TalentDefinitionsTranslator.h"
#include "gameplay/talents/TalentManager.h"
#include "gameplay/talents/TalentsSaveDataRoot.h"
#include "gameplay/talents/TalentsSaveDataVariable.h"
#include "gameplay/talents/views/TalentDisplayController.h"
#include "gameplay/talents/views/TalentDisplayItem.h"
#include "gameplay/talents/views/TalentUpgradeRow.h"
#include "gameplay/talents/views/ToggleableObject.h"
#include "gameplay/talents/views/ToggleablePopup.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

void RegisterTalentTypes(Engine::TypeRegistry& types)
{
    using Vesk::Serialization::JsonContractAttribute;
    types.Register<TalentDefinition>("Cogfront.TalentDefinition")
        .Base<Vesk::Saving::DefinitionTranslation::SavedDefinition>()
        .Factory();
    // The translator goes through the shared helper, which takes the registry and the name and
    // returns a builder, so the factory can still be chained on.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<TalentDefinitionsTranslator>(
        types, "Cogfront.TalentDefinitionsTranslator")
        .Factory();
    // The root carries a JSON contract in place of a declared base; its DescribeJson is where the
    // base's members and "TalentLevel" are listed.
    types.Register<TalentsSaveDataRoot>("Cogfront.TalentsSaveDataRoot")
        .Factory()
        .Attribute(JsonContractAttribute::Of<TalentsSaveDataRoot>());
    types.Register<TalentsSaveDataVariable>("Cogfront.TalentsSaveDataVariable")
        .Base<Vesk::DataStructures::Variables::AVariable<>>()
        .Interface<Vesk::Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // The manager gets MonoBehaviour and ILoadable by way of ALoadableServiceManager, while
    // IAssetFieldReader is a direct base; the registration names all three directly.
    types.Register<TalentManager>("Cogfront.TalentManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    types.Register<TalentDisplayController>("Cogfront.TalentDisplayController")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<TalentUpgradeRow>("Cogfront.TalentUpgradeRow").Base<Engine::MonoBehaviour>().Factory();
    types.Register<TalentDisplayItem>("Cogfront.TalentDisplayItem").Base<Vesk::View::AViewBehaviour>().Factory();
    types.Register<ToggleableObject>("Cogfront.ToggleableObject").Base<Engine::MonoBehaviour>().Factory();
    types.Register<ToggleablePopup>("Cogfront.ToggleablePopup").Base<Vesk::View::AViewBehaviour>().Factory();
}

} // namespace Cogfront
