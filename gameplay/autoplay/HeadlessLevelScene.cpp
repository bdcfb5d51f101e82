/*
 * Builds a complete level scene in code, in place of an authored one. BuildHeadlessLevelScene
 * creates the objects under one inactive root, wires them mostly through the scene handler,
 * publishes the finished set through CurrentHeadlessLevelScene and activates the root last.
 * HeadlessLevelWaveControllerMaker is the hook to set beforehand when a run needs its own wave
 * controller. The board has no positions or pointer parts here; the battlefield, the spawn points
 * and the base are placed in world units, because units move and collide there.
 */
#include "gameplay/autoplay/HeadlessLevelScene.h"

#include <string>
#include <vector>

#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/battle/BattlefieldPhysics.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/gears/ModifierGearController.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/levelstates/AfterLevelState.h"
#include "gameplay/levelstates/BattleLevelState.h"
#include "gameplay/levelstates/BuildLevelState.h"
#include "gameplay/levelstates/LevelStateController.h"
#include "gameplay/levelviews/LevelWindows.h"
#include "gameplay/levelviews/WaveProgressDisplay.h"
#include "gameplay/playerbase/PlayerController.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/shop/RerollController.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/waves/EnemyWaveController.h"
#include "platform/assets/Prefab.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "view/windows/WindowDefinition.h"

namespace Cogfront
{

namespace
{
// Width times height is the number of cells made below, here 5 * 4 = 20, with the names "Slot 0"
// to "Slot 19".
constexpr int32_t kHeadlessGridWidth = 5;
constexpr int32_t kHeadlessGridHeight = 4;
constexpr int kHeadlessShopSlots = 3;
// Wide enough that the units walking on after the last enemy do not leave it before the wave ends.
constexpr float kHeadlessBattlefieldWidth = 100.0f;
constexpr int32_t kHeadlessRerollCost = 10;
constexpr int32_t kHeadlessRerollCostIncrease = 5;

// Gears from these templates carry their controller and nothing else, so they have no collider for
// a pointer to hit. The name is captured by value because the builder runs after this function has
// returned.
template <class TController> Engine::Ptr<Engine::Prefab> HeadlessGearTemplate(const std::string& name)
{
    return Engine::Prefab::FromBuilder(name, [name]() {
        const auto gear = Engine::GameObject::Create(name);
        gear->AddComponent<TController>();
        return gear;
    });
}
} // namespace

// Returns the static pointer itself by reference, so the scene builder can write it and others can
// read it. It is null until the first build, and a later build replaces the parts of the one
// before. The parts stay reachable through it for as long as it holds them, even if their scene
// has been left.
std::shared_ptr<HeadlessLevelSceneParts>& CurrentHeadlessLevelScene()
{
    static std::shared_ptr<HeadlessLevelSceneParts> parts;
    return parts;
}

// Also a reference to a static, so a caller assigns the maker through it. The scene builder reads
// it once per build, hence a change takes effect with the next level scene; an assigned maker
// stays in force until it is replaced or emptied.
HeadlessWaveControllerMaker& HeadlessLevelWaveControllerMaker()
{
    static HeadlessWaveControllerMaker maker;
    return maker;
}

// Has the signature the scene build list expects and leaves the scene argument unused. What the
// caller needs afterwards comes from CurrentHeadlessLevelScene.
void BuildHeadlessLevelScene(Engine::Scene&)
{
    auto parts = std::make_shared<HeadlessLevelSceneParts>();
    const auto root = Engine::GameObject::Create("LevelScene");
    // Components are added and wired while the root is inactive, since many of them refer to parts
    // that are made further down. Activating it earlier would start them with references still
    // unset.
    root->SetActive(false);
    parts->Handler = root->AddComponent<LevelSceneHandler>();
    parts->Controller = root->AddComponent<LevelController>();
    parts->States = root->AddComponent<LevelStateController>();

    const auto machine = Engine::GameObject::Create("Level", root->transform());
    parts->Grid = machine->AddComponent<GridController>();
    parts->Factory = machine->AddComponent<GearFactory>();
    parts->Factory->SetTemplates(HeadlessGearTemplate<ActionGearController>("ActionGear"),
                                 HeadlessGearTemplate<SourceGearController>("SourceGear"),
                                 HeadlessGearTemplate<ModifierGearController>("ModifierGear"),
                                 HeadlessGearTemplate<ModifierGearController>("MultiplierGear"));
    std::vector<Engine::Ptr<GridSlotController>> cells;
    for (int32_t index = 0; index < kHeadlessGridWidth * kHeadlessGridHeight; ++index)
        cells.push_back(Engine::GameObject::Create("Slot " + std::to_string(index), machine->transform())
                            ->AddComponent<GridSlotController>());
    // The size and the number of cells have to agree; both come from the same two constants. The
    // vector is moved and must not be used afterwards.
    parts->Grid->SetSlots(Engine::Vector2Int(kHeadlessGridWidth, kHeadlessGridHeight), std::move(cells));

    // The links run both ways: the handler knows the controllers, and the level and state
    // controllers know the handler, through which they reach the grid, the factory and the parts
    // set later.
    parts->Handler->SetLevelController(parts->Controller);
    parts->Handler->SetLevelStateController(parts->States);
    parts->Handler->SetGridController(parts->Grid);
    parts->Handler->SetGearFactory(parts->Factory);
    parts->Controller->SetLevelSceneHandler(parts->Handler);
    parts->States->SetLevelSceneHandler(parts->Handler);

    std::vector<Engine::Ptr<ShopSlotController>> slots;
    for (int i = 0; i < kHeadlessShopSlots; ++i)
        slots.push_back(Engine::GameObject::Create("ShopSlot", root->transform())->AddComponent<ShopSlotController>());
    parts->Shop = root->AddComponent<GearShopController>();
    // The shop needs both the factory and its slots, so it is wired after they exist; the reroll
    // controller below in turn needs the shop and the button.
    parts->Shop->SetSceneReferences(parts->Factory, slots);
    parts->Handler->SetGearShopController(parts->Shop);
    const auto reroll = Engine::GameObject::Create("Reroll", root->transform());
    parts->RerollButton = reroll->AddComponent<Engine::Button>();
    const auto rerolls = reroll->AddComponent<RerollController>();
    rerolls->SetCosts(kHeadlessRerollCost, kHeadlessRerollCostIncrease, 1);
    rerolls->SetSceneReferences(parts->Shop, parts->RerollButton, nullptr);

    // The battlefield lies below the board: the units a gear spawns fall onto the ground, which activates the units
    // that land on it; the base at its left end takes the enemies that reach it.
    const auto ground = Engine::GameObject::Create("Battlefield", root->transform());
    // The battlefield height constant is a y position, not a thickness. Centred on x = 5 with a
    // width of 100, the area spans x from -45 to 55, and its height of 2 reaches one unit above
    // and one below that y.
    ground->transform()->SetPosition(Engine::Vector3(5.0f, kHeadlessBattlefieldHeight, 0.0f));
    const auto groundArea = ground->AddComponent<Engine::BoxCollider2D>();
    groundArea->SetSize(Engine::Vector2(kHeadlessBattlefieldWidth, 2.0f));
    groundArea->SetIsTrigger(true);
    ground->AddComponent<BattleEntityAreaDetector>();
    ground->AddComponent<UnitActivationArea>()->RandomRange = 0.0f;
    // Far below, a unit that left the battlefield (pushed out of it or walked past its end) falls out of the battle,
    // so that no battle waits for a unit falling for ever.
    const auto fallOut = Engine::GameObject::Create("Fall-out area", root->transform());
    // A centre 30 below the battlefield and a height of 20 cover the range from 40 to 20 below it,
    // well clear of the ground's lower edge at 1 below. The width of 400 spans x from -195 to 205,
    // so units that walk off either end of the ground still drop into it.
    fallOut->transform()->SetPosition(Engine::Vector3(5.0f, kHeadlessBattlefieldHeight - 30.0f, 0.0f));
    const auto fallOutArea = fallOut->AddComponent<Engine::BoxCollider2D>();
    fallOutArea->SetSize(Engine::Vector2(kHeadlessBattlefieldWidth * 4.0f, 20.0f));
    fallOutArea->SetIsTrigger(true);
    const auto fallOutDestroy = fallOut->AddComponent<EntityDestroyArea>();
    // Both teams are listed because a lost unit of either side could keep a battle from ending.
    fallOutDestroy->TeamsToDestroy = {GameplayGlobalData::PLAYER_TEAM, GameplayGlobalData::ENEMY_TEAM};
    fallOutDestroy->SetAreaDetector(fallOut->AddComponent<BattleEntityAreaDetector>());

    const auto spawner = Engine::GameObject::Create("UnitSpawner", root->transform());
    parts->Spawner = spawner->AddComponent<UnitSpawnerController>();
    std::vector<Engine::Ptr<SpawnPoint>> points;
    // Both points lie on the ground's span from -45 to 55. The one at x = -5 is close to the base
    // at x = -7, the other lies 25 units further right, which leaves the two sides a stretch to
    // cross.
    for (const float x : {-5.0f, 20.0f})
    {
        const auto point = Engine::GameObject::Create("SpawnPoint", root->transform());
        point->transform()->SetPosition(Engine::Vector3(x, kHeadlessBattlefieldHeight, 0.0f));
        points.push_back(point->AddComponent<SpawnPoint>());
        // A range of zero leaves no random spread in height.
        points.back()->RandomYRange = 0.0f;
    }
    parts->Spawner->SetTeamSpawnPoints(std::move(points));
    parts->Handler->SetUnitSpawnerController(parts->Spawner);
    parts->Handler->SetProjectileSpawnerController(Engine::GameObject::Create("ProjectileSpawner", root->transform())
                                                       ->AddComponent<ProjectileSpawnerController>());

    const auto waves = Engine::GameObject::Create("Waves", root->transform());
    const HeadlessWaveControllerMaker& maker = HeadlessLevelWaveControllerMaker();
    // An empty maker tests false, and the standard controller is added instead. A maker gets the
    // "Waves" object to build on, and the controller it returns is the one the battle state uses.
    parts->Waves = maker ? maker(waves) : waves->AddComponent<EnemyWaveController>();
    // The battle state is reached here before the root is active, so the state controller must
    // already own its states at this point; the build and after-level states are used the same way
    // below.
    parts->States->BattleState()->SetEnemyWaveController(parts->Waves);

    const auto text = [&root](const char* name) {
        return Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::Text>();
    };
    const auto base = Engine::GameObject::Create("Base", root->transform());
    // The base is 1 wide, so it covers x from -7.5 to -6.5. Its right edge is 1.5 units left of
    // the spawn point at -5, and it has the ground's y and height, so enemies walking along the
    // ground run into it.
    base->transform()->SetPosition(Engine::Vector3(-7.0f, kHeadlessBattlefieldHeight, 0.0f));
    const auto baseArea = base->AddComponent<Engine::BoxCollider2D>();
    baseArea->SetSize(Engine::Vector2(1.0f, 2.0f));
    baseArea->SetIsTrigger(true);
    parts->BaseArea = base->AddComponent<BattleEntityAreaDetector>();
    parts->Player = base->AddComponent<PlayerController>();
    // The detector sits on the same object as the collider and is handed to the player controller,
    // and it is kept in the parts as well.
    parts->Player->SetDestroyArea(parts->BaseArea);
    parts->LivesText = text("Lives");
    const auto lives = base->AddComponent<PlayerLivesDisplay>();
    lives->SetLivesText(parts->LivesText);
    parts->Controller->SetPlayerController(parts->Player);
    parts->Controller->SetPlayerLivesDisplay(lives);

    parts->WaveBar = root->AddComponent<WaveProgressDisplay>();
    parts->CurrentWaveText = text("CurrentWave");
    parts->WaveSlider = Engine::GameObject::Create("WaveSlider", root->transform())->AddComponent<Engine::Slider>();
    // The text for the highest wave is made in place and not kept in the parts, unlike the current
    // wave's text and the slider. The last two references stay null.
    parts->WaveBar->SetSceneReferences(parts->CurrentWaveText, text("MaxWave"), parts->WaveSlider, nullptr, nullptr);
    parts->Handler->SetWaveProgressDisplay(parts->WaveBar);

    // The button is kept in the parts so that a driver of the level can find and press it; the
    // build state gets the same object.
    parts->BattleButton = Engine::GameObject::Create("BattleButton", root->transform())->AddComponent<Engine::Button>();
    parts->States->BuildState()->SetBattleButton(parts->BattleButton);
    parts->RemainingEnemiesText = text("RemainingEnemies");
    parts->States->BattleState()->SetRemainingEnemiesText(parts->RemainingEnemiesText);

    const auto window = Engine::MakeObject<Vesk::View::WindowDefinition>();
    window->SetUniqueID("AfterLevel");
    // The filler runs when a window is made from the prefab, not now. It captures nothing and
    // creates the toggle and the text below the window's own root, so one window shares no parts
    // with another or with this scene.
    window->SetPrefab(Engine::Prefab::FromFiller("AfterLevel", [](const Engine::Ptr<Engine::GameObject>& windowRoot) {
        const auto controller = windowRoot->AddComponent<AfterLevelWindowController>();
        controller->SetSceneReferences(
            Engine::GameObject::Create("Victory", windowRoot->transform())->AddComponent<StateOnlyToggle>(), nullptr,
            Engine::GameObject::Create("BetterThan", windowRoot->transform())->AddComponent<Engine::Text>());
    }));
    parts->States->AfterLevelStateObject()->SetAfterLevelWindow(window);

    // Published before the activation, so code that runs while the root wakes up already finds the
    // new parts and not those of an earlier scene.
    CurrentHeadlessLevelScene() = parts;
    root->SetActive(true);
}

} // namespace Cogfront
