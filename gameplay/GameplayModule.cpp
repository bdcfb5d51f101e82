/*
 * Fills a type registry with the gameplay module and the types of its areas, from battle to world
 * UI, through a single function. A call first passes both registries down to the rewards module,
 * then returns if the gameplay module is already known. Otherwise it adds the module's record and
 * runs one Register function for each area. Those functions receive the type registry alone.
 */
#include "gameplay/GameplayModule.h"

#include "gameplay/battle/BattleTypes.h"
#include "gameplay/chests/ChestTypes.h"
#include "gameplay/claiming/ClaimingTypes.h"
#include "gameplay/claimwindow/ClaimWindowTypes.h"
#include "gameplay/currencies/GameCurrencyTypes.h"
#include "gameplay/dragging/DraggingTypes.h"
#include "gameplay/globaldata/GameplayGlobalDataTypes.h"
#include "gameplay/gearactions/GearActionTypes.h"
#include "gameplay/gears/GearTypes.h"
#include "gameplay/grid/GridTypes.h"
#include "gameplay/hazards/HazardTypes.h"
#include "gameplay/level/LevelTypes.h"
#include "gameplay/levelstates/LevelStateTypes.h"
#include "gameplay/levelviews/LevelViewTypes.h"
#include "gameplay/modifiers/GameplayModifierTypes.h"
#include "gameplay/navigation/NavigationTypes.h"
#include "gameplay/playerbase/PlayerBaseTypes.h"
#include "gameplay/projectiles/ProjectileTypes.h"
#include "gameplay/root/RootTypes.h"
#include "gameplay/shop/ShopTypes.h"
#include "gameplay/smallparts/SmallPartTypes.h"
#include "gameplay/spawning/SpawningTypes.h"
#include "gameplay/talents/TalentTypes.h"
#include "gameplay/targeting/TargetingTypes.h"
#include "gameplay/taps/TapTypes.h"
#include "gameplay/units/UnitTypes.h"
#include "gameplay/upgrades/UpgradeTypes.h"
#include "gameplay/utils/camera/CameraTypes.h"
#include "gameplay/utils/events/EventTypes.h"
#include "gameplay/utils/functions/FunctionTypes.h"
#include "gameplay/utils/observables/ObservableTypes.h"
#include "gameplay/utils/pooling/PoolingTypes.h"
#include "gameplay/utils/vibration/VibrationTypes.h"
#include "gameplay/vitalnumbers/VitalNumberTypes.h"
#include "gameplay/waves/WaveTypes.h"
#include "gameplay/worlds/WorldTypes.h"
#include "gameplay/worldui/WorldUITypes.h"
#include "meta/api/MetaApiTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/RewardsModule.h"

namespace Cogfront
{

// Can be called again with the same type registry: the check below keeps the gameplay types from
// being registered twice. Both registries are borrowed for the call and not stored here.
void RegisterGameplayModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // Stands before the check, so it runs on every call, even one that returns early. This is also
    // the only use of the reboot registry here: a repeated call with known types but a new
    // RebootRegistry still hands it to the rewards module.
    Vesk::Rewards::RegisterRewardsModule(types, reboots);
    if (types.FindModule("gameplay") != nullptr)
        return;
    // The name "gameplay" has to match the one looked up above, or a repeated call would not
    // notice the module. Once the record is in, later calls return early, so all the types below
    // have to be registered in this same run.
    types.AddModule(
        Engine::ModuleInfo{"gameplay",
                           "Cogfront",
                           false,
                           {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.View", "Vesk.Progression",
                            "Vesk.UI", "Vesk.Presentation", "Vesk.CurrencySystem", "Vesk.Rewards"}});
    // A new area needs its include above and its call in this list; nothing else here would
    // register its types.
    RegisterBattleTypes(types);
    RegisterCameraTypes(types);
    RegisterChestTypes(types);
    RegisterClaimingTypes(types);
    RegisterClaimWindowTypes(types);
    RegisterDraggingTypes(types);
    RegisterEventTypes(types);
    RegisterFunctionTypes(types);
    RegisterGameCurrencyTypes(types);
    RegisterGameplayGlobalDataTypes(types);
    RegisterGearActionTypes(types);
    RegisterGearTypes(types);
    RegisterGridTypes(types);
    RegisterGameplayModifierTypes(types);
    RegisterHazardTypes(types);
    RegisterLevelTypes(types);
    RegisterLevelStateTypes(types);
    RegisterLevelViewTypes(types);
    // Declared under meta/, not gameplay/, but registered along with this module's types and
    // covered by the same check.
    RegisterMetaApiTypes(types);
    RegisterGamePoolingTypes(types);
    RegisterNavigationTypes(types);
    RegisterObservableTypes(types);
    RegisterPlayerBaseTypes(types);
    RegisterProjectileTypes(types);
    RegisterRootTypes(types);
    RegisterShopTypes(types);
    RegisterSmallPartTypes(types);
    RegisterSpawningTypes(types);
    RegisterTalentTypes(types);
    RegisterTapTypes(types);
    RegisterTargetingTypes(types);
    RegisterUnitTypes(types);
    RegisterUpgradeTypes(types);
    RegisterVibrationTypes(types);
    RegisterVitalNumberTypes(types);
    RegisterWaveTypes(types);
    RegisterWorldTypes(types);
    RegisterWorldUITypes(types);
}

} // namespace Cogfront
