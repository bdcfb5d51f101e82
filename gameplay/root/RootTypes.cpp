/*
 * Describes the root types to the reflection registry: a name for each, its base and interfaces,
 * and a factory where the type can be created by name. Call it before loading assets that name
 * these types.
 */
#include "gameplay/root/RootTypes.h"

#include "core/events/IEvent.h"
#include "data/saving/datacontainers/IPersistentDataContainer.h"
#include "data/variables/AVariable.h"
#include "gameplay/root/DeveloperSettings.h"
#include "gameplay/root/Game.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/root/LevelStartedEvent.h"
#include "gameplay/root/PersistentVersionListVariable.h"
#include "gameplay/root/ShopRerollEvent.h"
#include "gameplay/root/TalentUpgradeEvent.h"
#include "gameplay/root/UnitUpgradeEvent.h"
#include "gameplay/root/devtools/ManualSpeedupCheat.h"
#include "gameplay/root/devtools/SpeedupCheatButton.h"
#include "gameplay/root/devtools/SpeedupCheatController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterRootTypes(Engine::TypeRegistry& types)
{
    // The registered name is what asset files carry in "$type", as in
    // "Cogfront.DeveloperSettings"; changing one means changing the assets too.
    types.Register<Game>("Cogfront.Game")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The base is given as AVariable<>, not the list template the class derives from directly.
    types.Register<PersistentVersionListVariable>("Cogfront.PersistentVersionListVariable")
        .Base<Vesk::DataStructures::Variables::AVariable<>>()
        .Interface<Vesk::Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
    // Here too the registered base passes over the direct one, the template
    // AGlobalDataObject<DeveloperSettings>.
    types.Register<DeveloperSettings>("Cogfront.DeveloperSettings")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    // The analytics events travel by value on the global event aggregator.
    types.Register<LevelStartedEvent>("Cogfront.LevelStartedEvent")
        .AsValueType()
        .Interface<Vesk::Core::Events::IEvent>();
    // Like the other events it gets no factory: its constructor needs arguments, so it cannot be
    // made empty.
    types.Register<LevelEndedEvent>("Cogfront.LevelEndedEvent").AsValueType().Interface<Vesk::Core::Events::IEvent>();
    types.Register<ShopRerollEvent>("Cogfront.ShopRerollEvent").AsValueType().Interface<Vesk::Core::Events::IEvent>();
    types.Register<TalentUpgradeEvent>("Cogfront.TalentUpgradeEvent")
        .AsValueType()
        .Interface<Vesk::Core::Events::IEvent>();
    types.Register<UnitUpgradeEvent>("Cogfront.UnitUpgradeEvent").AsValueType().Interface<Vesk::Core::Events::IEvent>();
    // Abstract and without a factory, matching its protected constructor; it serves as the base
    // that the three tools below name.
    types.Register<ADeveloperTool>("Cogfront.ADeveloperTool").Base<Engine::MonoBehaviour>().Abstract();
    // Registering IAssetFieldReader states that the tool reads its own fields, as its ReadFields
    // does.
    types.Register<ManualSpeedupCheat>("Cogfront.ManualSpeedupCheat")
        .Base<ADeveloperTool>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<SpeedupCheatButton>("Cogfront.SpeedupCheatButton")
        .Base<ADeveloperTool>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<SpeedupCheatController>("Cogfront.SpeedupCheatController")
        .Base<ADeveloperTool>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
