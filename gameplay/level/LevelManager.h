#pragma once

#include <cstdint>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{
class PersistentIntVariable;
} // namespace Vesk::DataStructures::Variables::PersistentVariables

namespace Vesk::Modifiers
{
class ModifierManager;
} // namespace Vesk::Modifiers

namespace Vesk::Rewards::Interface
{
class IRewardInstance;
} // namespace Vesk::Rewards::Interface

namespace Vesk::View
{
class IScreenDefinition;
class ScreenManager;
} // namespace Vesk::View

namespace Cogfront
{

class IViewExtensions;
class LevelInstance;
class LevelSceneHandler;
class LoadingOverlay;
class WorldManager;

/// Starts and closes missions: makes the run of the current world's mission, scales the level's stats for it,
/// opens the level screen behind the loading overlay and hands the loaded scene its run; at the close reports the
/// run, returns to the screen the level was opened from (else the menu) and forgets the run. One mission at a time.
class LevelManager : public Vesk::Loader::ALoadableServiceManager<LevelManager>, public Engine::IAssetFieldReader
{
public:
    LevelManager();
    ~LevelManager() override;

    /// "_LevelScreen": the screen that holds the level scene.
    const Engine::Ptr<Vesk::View::IScreenDefinition>& LevelScreen() const { return m_LevelScreen; }
    void SetLevelScreen(Engine::Ptr<Vesk::View::IScreenDefinition> screen) { m_LevelScreen = std::move(screen); }
    /// "_MenuScreen": where a close goes when no screen was left for the level.
    const Engine::Ptr<Vesk::View::IScreenDefinition>& MenuScreen() const { return m_MenuScreen; }
    void SetMenuScreen(Engine::Ptr<Vesk::View::IScreenDefinition> screen) { m_MenuScreen = std::move(screen); }
    /// "_MissionsPlayedVariable": the missions ever started.
    void SetMissionsPlayedVariable(
        Engine::Ptr<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable> v);
    /// The missions ever started (0 without the variable).
    int32_t MissionsPlayedCount() const;

    /// The level scene's registry while that scene is enabled, else none.
    const Engine::Ptr<Cogfront::LevelSceneHandler>& LevelSceneHandler() const { return _levelSceneHandler; }
    void SetSceneHandler(Engine::Ptr<Cogfront::LevelSceneHandler> sceneHandler);
    /// The running mission, else none.
    const Engine::Ptr<LevelInstance>& CurrentLevelInstance() const { return _currentLevelInstance; }
    /// Makes `levelInstance` the running mission without starting it, for tests of the level's parts.
    void SetCurrentLevelInstanceForTests(Engine::Ptr<LevelInstance> levelInstance)
    {
        _currentLevelInstance = std::move(levelInstance);
    }
    /// Dispatched once a started level has loaded and the overlay is hidden.
    Engine::Signal<>& MissionStartedSignal() { return _missionStartedSignal; }

    /// Starts StartMissionAsync without awaiting it.
    void StartMission();
    /// Starts the current mission of the current world; completes when the level runs, at once when refused. A step
    /// that throws rolls the start back (scaling, run, top panel and overlay) and the task fails with its exception.
    Engine::Task<> StartMissionAsync();
    /// Hands the loaded level scene its run, one frame after the screen opened.
    Engine::Task<> LoadLevel(Engine::Ptr<LevelInstance> levelInstance);
    /// Opens the level screen unless it is active, remembering the screen it replaces.
    Engine::Task<> TryOpenLevelScreen();
    /// Ends the running mission: reports it, then (behind the overlay when asked) changes back to the previous screen,
    /// removes the mission's scaling and forgets the run. Nothing without a running mission or while one closes.
    /// `isSurrender` is not read: the caller records a surrender on the run first.
    void CloseMission(bool displayLoadingOverlay, bool isSurrender,
                      Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> reward = nullptr);
    /// Stops (0) or restarts (1) the game's time.
    void TogglePause(bool paused);

    /// Reads "_LevelScreen", "_MenuScreen" and "_MissionsPlayedVariable".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Keeps the services the level uses; completes at once.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The worlds and the modifiers.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    Engine::Task<> RunStart(Engine::Ptr<LevelInstance> levelInstance);
    Engine::Task<> CloseLevelRoutine(Engine::Ptr<LevelInstance> levelInstance, bool displayLoadingOverlay);
    // Removes the run's scaling and forgets it (when it is still the current one).
    void ForgetLevelInstance(const Engine::Ptr<LevelInstance>& levelInstance);
    // The services, looked up again while missing (an optional one may register after the load).
    Engine::Ptr<Vesk::View::ScreenManager> ScreenManagerService();
    Engine::Ptr<LoadingOverlay> LoadingOverlayService();
    Engine::Ptr<IViewExtensions> ViewExtensionsService();
    void SetTopPanel(bool state);

    Engine::Ptr<Engine::ScriptableObject> m_LevelScreenAsset;
    Engine::Ptr<Vesk::View::IScreenDefinition> m_LevelScreen;
    Engine::Ptr<Engine::ScriptableObject> m_MenuScreenAsset;
    Engine::Ptr<Vesk::View::IScreenDefinition> m_MenuScreen;
    Engine::Ptr<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable> m_MissionsPlayedVariable;
    Engine::Ptr<Cogfront::LevelSceneHandler> _levelSceneHandler;
    Engine::Ptr<LevelInstance> _currentLevelInstance;
    Engine::Ptr<LevelInstance> _closingLevelInstance;
    Engine::Signal<> _missionStartedSignal;
    Engine::Ptr<Vesk::View::IScreenDefinition> _previousScreen;
    Engine::Ptr<Vesk::View::ScreenManager> _screenManager;
    Engine::Ptr<WorldManager> _worldManager;
    Engine::Ptr<Vesk::Modifiers::ModifierManager> _modifierManager;
    Engine::Ptr<IViewExtensions> _viewExtensions;
    Engine::Ptr<LoadingOverlay> _loadingOverlay;
};

} // namespace Cogfront
