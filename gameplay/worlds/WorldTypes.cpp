/*
 * Enters the world types into the type registry under fixed text names, each with a factory and,
 * where it applies, a base, interfaces or attributes. The definitions and saved data come first,
 * then the manager, the views, the developer tools and the requirement. No entry names another
 * entry of this function as its base, so the bases all have to come from elsewhere.
 */
#include "gameplay/worlds/WorldTypes.h"

#include "core/loader/ILoadable.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/variables/AVariable.h"
#include "gameplay/worlds/AWorldDefinition.h"
#include "gameplay/worlds/AfterLevelRewardsConfig.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldDefinitionsTranslator.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldProgressSaveData.h"
#include "gameplay/worlds/WorldProgressSaveDataVariable.h"
#include "gameplay/worlds/WorldSaveData.h"
#include "platform/reflection/TypeBuilder.h"
#include "gameplay/worlds/devtools/WorldManagerCheats.h"
#include "gameplay/worlds/devtools/WorldProgressCheatsUI.h"
#include "gameplay/worlds/requirements/WorldProgressRequirement.h"
#include "gameplay/worlds/views/CurrentWorldDefinitionDisplay.h"
#include "gameplay/worlds/views/WorldDisplay.h"
#include "gameplay/worlds/views/WorldMissionAtomicDisplay.h"
#include "gameplay/worlds/views/WorldNumberAtomicDisplay.h"
#include "gameplay/worlds/views/WorldSwitchController.h"
#include "platform/scene/MonoBehaviour.h"
#include "progression/unlockables/ARequirement.h"

namespace Cogfront
{

void RegisterWorldTypes(Engine::TypeRegistry& types)
{
    using Vesk::Serialization::JsonContractAttribute;
    // The names are literals, separate from the C++ class names: renaming a class does not change
    // the name it is registered under, and anything that looks it up by text depends on that name.
    types.Register<MissionConfig>("Cogfront.MissionConfig").Interface<Engine::IAssetFieldReader>().Factory();
    types.Register<WorldDefinition>("Cogfront.WorldDefinition")
        .Base<Vesk::Saving::DefinitionTranslation::SavedDefinition>()
        .Interface<Engine::IAuthoringValidation>()
        .Factory();
    types.Register<AWorldDefinition>("Cogfront.AWorldDefinition")
        .Base<Vesk::Saving::DefinitionTranslation::SavedDefinition>()
        .Factory();
    // The translator goes through a helper instead of Register; the helper returns a builder as
    // well, so the factory is chained in the same way.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<WorldDefinitionsTranslator>(
        types, "Cogfront.WorldDefinitionsTranslator")
        .Factory();
    types.Register<WorldGroup>("Cogfront.WorldGroup")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Interface<Engine::IAuthoringValidation>()
        .Factory();
    types.Register<AfterLevelRewardsConfig>("Cogfront.AfterLevelRewardsConfig")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Interface<Engine::IAuthoringValidation>()
        .Factory();
    // The two saved types carry a JSON contract attribute, and both supply a DescribeJson that
    // lists their saved members. A new saved type needs the same pair.
    types.Register<WorldSaveData>("Cogfront.WorldSaveData")
        .Factory()
        .Attribute(JsonContractAttribute::Of<WorldSaveData>());
    types.Register<WorldProgressSaveData>("Cogfront.WorldProgressSaveData")
        .Factory()
        .Attribute(JsonContractAttribute::Of<WorldProgressSaveData>());
    // The base given is the general AVariable<>, not the templated tree variable the class derives
    // from directly.
    types.Register<WorldProgressSaveDataVariable>("Cogfront.WorldProgressSaveDataVariable")
        .Base<Vesk::DataStructures::Variables::AVariable<>>()
        .Interface<Vesk::Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // The templated service base is likewise passed over for MonoBehaviour, so the interfaces that
    // matter, loading and field reading, are listed one by one.
    types.Register<WorldManager>("Cogfront.WorldManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    types.Register<WorldDisplay>("Cogfront.WorldDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<CurrentWorldDefinitionDisplay>("Cogfront.CurrentWorldDefinitionDisplay")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    // Both atomic displays share the AChildAtomicDisplay<> base with its default template
    // arguments.
    types.Register<WorldNumberAtomicDisplay>("Cogfront.WorldNumberAtomicDisplay")
        .Base<Vesk::CustomUI::AChildAtomicDisplay<>>()
        .Factory();
    types.Register<WorldMissionAtomicDisplay>("Cogfront.WorldMissionAtomicDisplay")
        .Base<Vesk::CustomUI::AChildAtomicDisplay<>>()
        .Factory();
    types.Register<WorldSwitchController>("Cogfront.WorldSwitchController")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    // The developer tools are registered unconditionally; whether one stays alive is settled in
    // its Awake.
    types.Register<WorldManagerCheats>("Cogfront.WorldManagerCheats").Base<ADeveloperTool>().Factory();
    types.Register<WorldProgressCheatsUI>("Cogfront.WorldProgressCheatsUI").Base<ADeveloperTool>().Factory();
    // Registered against the general ARequirement, although the class derives from the comparing
    // template for WorldProgress.
    types.Register<WorldProgressRequirement>("Cogfront.WorldProgressRequirement")
        .Base<Vesk::Unlockables::ARequirement>()
        .Factory();
}

} // namespace Cogfront
