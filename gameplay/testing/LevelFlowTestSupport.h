#pragma once

// A level played through the level manager over the sample game: the game's services (screens, windows, currencies,
// the reward claimer, worlds, modifiers) and a level scene made in code with every part the level flow reaches, for
// tests of the flow and of what plays it.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "currency/model/ACurrencyPocket.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataSaveSource.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/battle/BattlefieldPhysics.h"
#include "gameplay/claiming/GlobalRewardClaimer.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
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
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/testing/GearMachineScene.h"
#include "gameplay/units/GameplaySaveData.h"
#include "gameplay/waves/EnemyWaveController.h"
#include "gameplay/worlds/AfterLevelRewardsConfig.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldProgressSaveDataVariable.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "meta/api/IQuarnUserIDProvider.h"
#include "meta/api/IViewExtensions.h"
#include "meta/api/LevelPositionTranslator.h"
#include "meta/api/LoadingOverlay.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/modifiers/ModifierManager.h"
#include "progression/sequences/GlobalSequencer.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/screens/ScreenDefinition.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::Testing
{

/// A toggle that only keeps its state.
class PlainToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool) override {}
};

/// The game's services the level asks for, as doubles: a fixed user id and tracker times, and the level's top panel.
class LevelGameDoubles final : public Engine::Object,
                               public IQuarnUserIDProvider,
                               public Vesk::Analytics::EngagementTracking::IEngagementTimeTracker,
                               public IViewExtensions
{
public:
    std::string GetQuarnUserID() override { return "player-7"; }
    bool IsUserEligibleForTracking() override { return true; }
    std::optional<int64_t> TotalUserEngagement() override { return 0; }
    int64_t TrackingStartTimestamp() override { return 1000; }
    int64_t GetCurrentTimestamp() override { return 1234; }
    int32_t GetCurrentRetentionDays() override { return 0; }
    Vesk::Saving::Dirty::DirtyFlag SavingDirtyFlag() const override { return Vesk::Saving::Dirty::DirtyFlag::Manual; }
    void SetSavingDirtyFlag(Vesk::Saving::Dirty::DirtyFlag) override {}
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> LevelTopPanelToggle() const override
    {
        return Toggle;
    }
    Engine::Ptr<PlainToggle> Toggle;
};

/// The parts of the level scene made in code, reachable by the test while the scene is loaded.
struct LevelSceneParts
{
    Engine::Ptr<LevelSceneHandler> Handler;
    Engine::Ptr<LevelController> Controller;
    Engine::Ptr<LevelStateController> States;
    std::optional<GearMachineScene> Machine;
    Engine::Ptr<GearShopController> Shop;
    Engine::Ptr<EnemyWaveController> Waves;
    Engine::Ptr<PlayerController> Player;
    Engine::Ptr<Engine::Text> LivesText;
    Engine::Ptr<WaveProgressDisplay> WaveBar;
    Engine::Ptr<Engine::Text> CurrentWaveText;
    Engine::Ptr<Engine::Slider> WaveSlider;
    Engine::Ptr<Engine::Button> BattleButton;
    Engine::Ptr<BattleEntityAreaDetector> BaseArea;
    Engine::Ptr<Engine::Text> RemainingEnemiesText;
    Engine::Ptr<UnitSpawnerController> Spawner;
};

/// The level scene's parts while it is loaded (none before and after).
inline std::shared_ptr<LevelSceneParts>& CurrentLevelScene()
{
    static std::shared_ptr<LevelSceneParts> parts;
    return parts;
}

/// How the level scene's wave controller is made; the plain one by default.
inline std::function<Engine::Ptr<EnemyWaveController>(const Engine::Ptr<Engine::GameObject>&)>& WaveControllerMaker()
{
    static std::function<Engine::Ptr<EnemyWaveController>(const Engine::Ptr<Engine::GameObject>&)> maker;
    return maker;
}

/// The height of the level scene's battlefield: the teams' spawn points at x = -5 and 20, the base at x = -7.
inline constexpr float kBattlefieldHeight = -6.0f;

/// Builds the level scene: the registry, the level and state controllers, a 5 × 4 grid with its gear factory, a
/// shop of three slots, the wave controller, the base (3 lives) with its area, and the level's texts and buttons.
inline void BuildLevelScene(Engine::Scene&)
{
    auto parts = std::make_shared<LevelSceneParts>();
    parts->Machine.emplace(Engine::Vector2Int(5, 4));
    const auto root = Engine::GameObject::Create("LevelScene");
    root->SetActive(false);
    parts->Handler = root->AddComponent<LevelSceneHandler>();
    parts->Controller = root->AddComponent<LevelController>();
    parts->States = root->AddComponent<LevelStateController>();
    parts->Handler->SetLevelController(parts->Controller);
    parts->Handler->SetLevelStateController(parts->States);
    parts->Handler->SetGridController(parts->Machine->grid);
    parts->Handler->SetGearFactory(parts->Machine->factory);
    parts->Controller->SetLevelSceneHandler(parts->Handler);
    parts->States->SetLevelSceneHandler(parts->Handler);

    std::vector<Engine::Ptr<ShopSlotController>> slots;
    for (int i = 0; i < 3; ++i)
        slots.push_back(Engine::GameObject::Create("ShopSlot", root->transform())->AddComponent<ShopSlotController>());
    parts->Shop = root->AddComponent<GearShopController>();
    parts->Shop->SetSceneReferences(parts->Machine->factory, slots);
    parts->Handler->SetGearShopController(parts->Shop);

    // The battlefield lies below the board: the units a gear spawns fall onto the ground, which activates the units
    // that land on it; the base at its left end takes the enemies that reach it.
    const auto ground = Engine::GameObject::Create("Battlefield", root->transform());
    ground->transform()->SetPosition(Engine::Vector3(5.0f, kBattlefieldHeight, 0.0f));
    const auto groundArea = ground->AddComponent<Engine::BoxCollider2D>();
    groundArea->SetSize(Engine::Vector2(40.0f, 2.0f));
    groundArea->SetIsTrigger(true);
    ground->AddComponent<BattleEntityAreaDetector>();
    ground->AddComponent<UnitActivationArea>()->RandomRange = 0.0f;

    const auto spawner = Engine::GameObject::Create("UnitSpawner", root->transform());
    parts->Spawner = spawner->AddComponent<UnitSpawnerController>();
    std::vector<Engine::Ptr<SpawnPoint>> points;
    for (const float x : {-5.0f, 20.0f})
    {
        const auto point = Engine::GameObject::Create("SpawnPoint", root->transform());
        point->transform()->SetPosition(Engine::Vector3(x, kBattlefieldHeight, 0.0f));
        points.push_back(point->AddComponent<SpawnPoint>());
        points.back()->RandomYRange = 0.0f;
    }
    parts->Spawner->SetTeamSpawnPoints(std::move(points));
    parts->Handler->SetUnitSpawnerController(parts->Spawner);
    parts->Handler->SetProjectileSpawnerController(Engine::GameObject::Create("ProjectileSpawner", root->transform())
                                                       ->AddComponent<ProjectileSpawnerController>());

    const auto waves = Engine::GameObject::Create("Waves", root->transform());
    parts->Waves = WaveControllerMaker() ? WaveControllerMaker()(waves) : waves->AddComponent<EnemyWaveController>();
    parts->States->BattleState()->SetEnemyWaveController(parts->Waves);

    const auto text = [&root](const char* name) {
        return Engine::GameObject::Create(name, root->transform())->AddComponent<Engine::Text>();
    };
    const auto base = Engine::GameObject::Create("Base", root->transform());
    base->transform()->SetPosition(Engine::Vector3(-7.0f, kBattlefieldHeight, 0.0f));
    const auto baseArea = base->AddComponent<Engine::BoxCollider2D>();
    baseArea->SetSize(Engine::Vector2(1.0f, 2.0f));
    baseArea->SetIsTrigger(true);
    parts->BaseArea = base->AddComponent<BattleEntityAreaDetector>();
    parts->Player = base->AddComponent<PlayerController>();
    parts->Player->SetDestroyArea(parts->BaseArea);
    parts->LivesText = text("Lives");
    const auto lives = base->AddComponent<PlayerLivesDisplay>();
    lives->SetLivesText(parts->LivesText);
    parts->Controller->SetPlayerController(parts->Player);
    parts->Controller->SetPlayerLivesDisplay(lives);

    parts->WaveBar = root->AddComponent<WaveProgressDisplay>();
    parts->CurrentWaveText = text("CurrentWave");
    parts->WaveSlider = Engine::GameObject::Create("WaveSlider", root->transform())->AddComponent<Engine::Slider>();
    parts->WaveBar->SetSceneReferences(parts->CurrentWaveText, text("MaxWave"), parts->WaveSlider, nullptr, nullptr);
    parts->Handler->SetWaveProgressDisplay(parts->WaveBar);

    parts->BattleButton = Engine::GameObject::Create("BattleButton", root->transform())->AddComponent<Engine::Button>();
    parts->States->BuildState()->SetBattleButton(parts->BattleButton);
    parts->RemainingEnemiesText = text("RemainingEnemies");
    parts->States->BattleState()->SetRemainingEnemiesText(parts->RemainingEnemiesText);

    const auto window = Engine::MakeObject<Vesk::View::WindowDefinition>();
    window->SetUniqueID("AfterLevel");
    window->SetPrefab(Engine::Prefab::FromFiller("AfterLevel", [](const Engine::Ptr<Engine::GameObject>& windowRoot) {
        const auto controller = windowRoot->AddComponent<AfterLevelWindowController>();
        controller->SetSceneReferences(
            Engine::GameObject::Create("Victory", windowRoot->transform())->AddComponent<PlainToggle>(), nullptr,
            Engine::GameObject::Create("BetterThan", windowRoot->transform())->AddComponent<Engine::Text>());
    }));
    parts->States->AfterLevelStateObject()->SetAfterLevelWindow(window);

    CurrentLevelScene() = parts;
    root->SetActive(true);
}

/// The level manager over the sample game's content and the game's services; the level screen's scene is the level
/// scene made in code. The worlds start fresh.
class LevelFlowFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        Vesk::Data::GlobalData::ResetForTests();
        database = LoadSampleGame(dataFolder() / "content");
        ASSERT_TRUE(database->FailedFiles().empty());
        Engine::Task<> globalData = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        Step(2);
        ASSERT_TRUE(globalData.IsCompletedSuccessfully());
        Vesk::Data::GlobalDataSaveSource::Install();

        // The sample units' scene objects, made in code; they fall until they land on the battlefield.
        for (const char* unit : {"Swordsman", "Hammerer"})
            database->Get<AUnitDefinition>(std::string("gameplay/units/") + unit)
                ->SetControllerTemplate(MakeUnitTemplate(unit, {.Gravity = 1.0f}));

        Engine::SceneManager::AddToBuildList("MenuScene", [](Engine::Scene&) {});
        Engine::SceneManager::AddToBuildList("LevelScene", BuildLevelScene);
        menu = Screen("menu", "MenuScene");
        levelScreen = Screen("level", "LevelScene");

        doubles = Engine::MakeObject<LevelGameDoubles>();
        doubles->Toggle = Engine::GameObject::Create("TopPanel")->AddComponent<PlainToggle>();
        Vesk::Core::GlobalManager::AGame::RegisterService<IQuarnUserIDProvider>(doubles);
        Vesk::Core::GlobalManager::AGame::RegisterService<Vesk::Analytics::EngagementTracking::IEngagementTimeTracker>(
            doubles);
        Vesk::Core::GlobalManager::AGame::RegisterService<IViewExtensions>(doubles);
        services = Engine::GameObject::Create("Services");
        Engine::GameObject::Create("Overlay", services->transform())->AddComponent<LoadingOverlay>();
        Engine::GameObject::Create("Positions", services->transform())->AddComponent<LevelPositionTranslator>();
        Loaded<Vesk::SequenceActions::GlobalSequencer>("Sequencer");
        windows = Loaded<Vesk::View::WindowManager>("Windows");
        screens = Loaded<Vesk::View::ScreenManager>("Screens");
        modifiers = Loaded<Vesk::Modifiers::ModifierManager>("Modifiers");
        currencies = Engine::GameObject::Create("Currencies", services->transform())->AddComponent<CurrencyManager>();
        currencies->m_CurrencyDefinitions = {CurrencyGlobalData::RunCoins(), CurrencyGlobalData::SoftCurrency()};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        claimer = Engine::GameObject::Create("Claimer", services->transform())->AddComponent<GlobalRewardClaimer>();
        auto wallet = Engine::MakeObject<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer>();
        wallet->ClaimSilently = true;
        *claimer->m_Claimers = {wallet};
        ASSERT_TRUE(claimer->Load(nullptr).IsCompletedSuccessfully());
        // The player's units, which the gears spawn.
        const auto saves = Engine::GameObject::Create("GameplaySaveData", services->transform())
                               ->AddComponent<GameplaySaveDataManager>();
        saves->SetSaveDataVariable(
            MakeVariable<GameplaySaveDataVariable>(MakeDefinition("gameplay"), "gameplaySaveData"));
        ASSERT_TRUE(static_cast<Vesk::Loader::ILoadable&>(*saves).Load(nullptr).IsCompletedSuccessfully());

        worlds = Engine::GameObject::Create("Worlds", services->transform())->AddComponent<WorldManager>();
        worlds->SetWorldGroup(database->Get<WorldGroup>("gameplay/worlds/WorldGroup"));
        worlds->SetAfterLevelRewardsConfig(database->Get<AfterLevelRewardsConfig>("gameplay/worlds/AfterLevelRewards"));
        worlds->SetSaveDataVariable(
            MakeVariable<WorldProgressSaveDataVariable>(MakeDefinition("gameplay"), "worldProgress"));
        Engine::Task<> worldsLoaded = static_cast<Vesk::Loader::ILoadable&>(*worlds).Load(nullptr);
        Step();
        ASSERT_TRUE(worldsLoaded.IsCompletedSuccessfully());

        levels = Engine::GameObject::Create("Levels", services->transform())->AddComponent<LevelManager>();
        levels->SetLevelScreen(levelScreen);
        levels->SetMenuScreen(menu);
        levels->SetMissionsPlayedVariable(
            MakeVariable<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable>(
                MakeDefinition("gameplay"), "played"));
        ASSERT_TRUE(levels->Load(nullptr).IsCompletedSuccessfully());
    }

    void TearDown() override
    {
        // The level scene's parts refer to each other until the scene unloads: a running mission is closed first.
        if (Engine::IsAlive(levels) && levels->CurrentLevelInstance() != nullptr)
            CloseMission();
        Step(2);
        Engine::TweenManager::KillAll();
        CurrentLevelScene().reset();
        WaveControllerMaker() = nullptr;
        if (Engine::IsAlive(services))
            Engine::DestroyImmediate(services);
        levels.reset();
        worlds.reset();
        currencies.reset();
        database->Clear();
        Engine::Addressables::ResetForTests();
        Vesk::Data::GlobalData::ResetForTests();
        DataContainerFixture::TearDown();
    }

    static Engine::Ptr<Vesk::View::ScreenDefinition> Screen(const std::string& id, const std::string& scene)
    {
        auto screen = Engine::MakeObject<Vesk::View::ScreenDefinition>();
        screen->SetUniqueID(id);
        screen->SetScenePath(scene);
        return screen;
    }
    template <class M> Engine::Ptr<M> Loaded(const std::string& name)
    {
        auto manager = Engine::GameObject::Create(name, services->transform())->AddComponent<M>();
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        return manager;
    }

    /// Starts the current mission and steps until the level runs (at most 30 frames).
    void StartMission()
    {
        Engine::Task<> start = levels->StartMissionAsync();
        for (int frame = 0; frame < 30 && !start.IsCompleted(); ++frame)
            Step();
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        ASSERT_NE(CurrentLevelScene(), nullptr);
    }
    /// Closes the running mission without a reward and steps until the menu is back.
    void CloseMission()
    {
        levels->CloseMission(false, false);
        StepUntil([this] { return levels->CurrentLevelInstance() == nullptr && !screens->IsChangingScreen(); }, 60);
    }
    /// Steps frames until `done` or `limit` frames have passed; the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 3600)
    {
        int frames = 0;
        while (frames < limit && !done())
        {
            Step();
            ++frames;
        }
        return frames;
    }
    LevelStateType CurrentState() const
    {
        const auto& parts = CurrentLevelScene();
        return parts != nullptr && Engine::IsAlive(parts->States) ? parts->States->CurrentStateType()
                                                                  : LevelStateType::Undefined;
    }
    int32_t Balance(const Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& currency) const
    {
        return currencies->GetCurrencyPocket<int32_t>(currency)->Value();
    }
    int32_t Shown(const Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& currency) const
    {
        return currencies->GetCurrencyPocket<int32_t>(currency)->DisplayValue();
    }
    int32_t RunCoins() const { return Balance(CurrencyGlobalData::RunCoins()); }

    Engine::RebootRegistry reboots;
    std::unique_ptr<Engine::AssetDatabase> database;
    Engine::Ptr<Vesk::View::ScreenDefinition> menu;
    Engine::Ptr<Vesk::View::ScreenDefinition> levelScreen;
    Engine::Ptr<LevelGameDoubles> doubles;
    Engine::Ptr<Engine::GameObject> services;
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<Vesk::View::ScreenManager> screens;
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    Engine::Ptr<CurrencyManager> currencies;
    Engine::Ptr<GlobalRewardClaimer> claimer;
    Engine::Ptr<WorldManager> worlds;
    Engine::Ptr<LevelManager> levels;
};

} // namespace Cogfront::Testing
