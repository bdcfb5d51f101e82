#pragma once

// A level played through the level manager over the sample game: the game's services (currencies, worlds, modifiers,
// the player's units, then those of a headless run: screens, windows, the reward claimer) and the level scene made
// in code for a headless run, for tests of the flow and of what plays it.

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
#include "gameplay/autoplay/HeadlessGame.h"
#include "gameplay/autoplay/HeadlessLevelScene.h"
#include "gameplay/autoplay/HeadlessUnits.h"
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
#include "gameplay/testing/SampleGameFixture.h"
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

using PlainToggle = StateOnlyToggle;
using LevelGameDoubles = HeadlessGameDoubles;
using LevelSceneParts = HeadlessLevelSceneParts;

/// The level scene's parts while it is loaded (none before and after).
inline std::shared_ptr<LevelSceneParts>& CurrentLevelScene() { return CurrentHeadlessLevelScene(); }

/// How the level scene's wave controller is made; the plain one by default.
inline HeadlessWaveControllerMaker& WaveControllerMaker() { return HeadlessLevelWaveControllerMaker(); }

/// The height of the level scene's battlefield: the teams' spawn points at x = -5 and 20, the base at x = -7.
inline constexpr float kBattlefieldHeight = kHeadlessBattlefieldHeight;

/// The level manager over the sample game's content and the game's services; the level screen's scene is the level
/// scene made in code. The worlds start fresh.
class LevelFlowFixture : public SampleGameFixture
{
protected:
    void SetUp() override
    {
        SampleGameFixture::SetUp();
        if (HasFatalFailure())
            return;
        Vesk::Data::GlobalDataSaveSource::Install();

        // The sample units' scene objects, made in code; they fall until they land on the battlefield.
        GiveMeleeUnitsHeadlessTemplates(*database);

        services = Engine::GameObject::Create("Services");
        modifiers = Loaded<Vesk::Modifiers::ModifierManager>("Modifiers");
        currencies = Engine::GameObject::Create("Currencies", services->transform())->AddComponent<CurrencyManager>();
        currencies->m_CurrencyDefinitions = {CurrencyGlobalData::RunCoins(), CurrencyGlobalData::SoftCurrency()};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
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

        const auto installed = std::make_shared<HeadlessGameServices>();
        Engine::Task<bool> install = InstallHeadlessGame(
            services->transform(),
            {.MissionsPlayed =
                 MakeVariable<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable>(
                     MakeDefinition("gameplay"), "played")},
            installed);
        if (!install.IsCompleted())
            Step();
        ASSERT_TRUE(install.IsCompletedSuccessfully() && install.Result());
        doubles = installed->Doubles;
        windows = installed->Windows;
        screens = installed->Screens;
        claimer = installed->Claimer;
        levels = installed->Levels;
        menu = installed->MenuScreen;
        levelScreen = installed->LevelScreen;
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
        SampleGameFixture::TearDown();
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
