/*
 * Starts, loads and closes the single current run, held in _currentLevelInstance. A start passes
 * its checks, creates the run, then shows the overlay, opens the level screen and loads the level,
 * with waits in between. Because a close can arrive during those waits, the start compares its own
 * run with the current one before it goes on. Closing announces the end, returns to the previous
 * screen and only then forgets the run, so a new start is refused until that is done.
 * ForgetLevelInstance is the shared cleanup for failed starts and for closes.
 */
#include "gameplay/level/LevelManager.h"

#include <exception>

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/levelstates/LevelStateController.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "gameplay/root/LevelStartedEvent.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "meta/api/IViewExtensions.h"
#include "meta/api/LoadingOverlay.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Time.h"
#include "platform/tasks/Tasks.h"
#include "progression/modifiers/IModifierProvider.h"
#include "progression/modifiers/ModifierManager.h"
#include "rewards/core/IRewardInstance.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/screens/IScreenDefinition.h"
#include "view/screens/IScreenDetail.h"
#include "view/screens/ScreenManager.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;
using Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
using Vesk::View::IScreenDefinition;
using Vesk::View::ScreenManager;

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

void LevelManager::SetMissionsPlayedVariable(Engine::Ptr<PersistentIntVariable> variable)
{
    m_MissionsPlayedVariable = std::move(variable);
}

// Reads as 0 when no variable was assigned.
int32_t LevelManager::MissionsPlayedCount() const
{
    return m_MissionsPlayedVariable != nullptr ? m_MissionsPlayedVariable->GetValue() : 0;
}

void LevelManager::SetSceneHandler(Engine::Ptr<Cogfront::LevelSceneHandler> sceneHandler)
{
    _levelSceneHandler = std::move(sceneHandler);
}

void LevelManager::StartMission()
{
    // The task is dropped, so this caller does not see a failure. It still reaches the log, as
    // both failure paths of the start write there before passing the exception on.
    Engine::Task<> started = StartMissionAsync();
    static_cast<void>(started);
}

// Not a coroutine itself: the checks and the creation of the run happen before the call returns,
// and only RunStart waits. A refused start logs its reason and returns a completed task without an
// exception, so a completed task alone does not prove that a mission started.
Engine::Task<> LevelManager::StartMissionAsync()
{
    if (_currentLevelInstance != nullptr)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<LevelManager>() +
                         "Trying to start mission while another mission is already running");
        return Engine::Task<>::CompletedTask();
    }
    // A world manager made again (a soft reboot of the worlds) replaces the one kept at the load.
    if (!Engine::IsAlive(_worldManager))
        AGame::TryGetService(_worldManager);
    const Engine::Ptr<WorldInstance> world = _worldManager != nullptr ? _worldManager->GetCurrentWorld() : nullptr;
    if (world == nullptr || !world->HasPlayableMission())
    {
        VDEBUG_LOG_ERROR(LogHeader::For<LevelManager>() + "Cannot start a mission of world " +
                         (world != nullptr ? std::to_string(world->WorldIndex()) : std::string("(none)")) +
                         ": it has no missions");
        return Engine::Task<>::CompletedTask();
    }
    const int32_t missionIndex = world->CurrentMissionIndex();
    // A mission without waves would be won without a fight: it is not started, so the progress stays as it is.
    if (const auto mission = world->Definition()->Missions()[static_cast<size_t>(missionIndex)];
        mission == nullptr || mission->Flow() == nullptr || mission->Flow()->WaveCount() == 0)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<LevelManager>() + "Cannot start mission " + std::to_string(missionIndex) +
                         " of world " + std::to_string(world->WorldIndex()) + ": it has no wave to fight");
        return Engine::Task<>::CompletedTask();
    }
    // Counted only after the checks above, so a refused start leaves the number as it was.
    if (m_MissionsPlayedVariable != nullptr)
        m_MissionsPlayedVariable->SetValue(m_MissionsPlayedVariable->GetValue() + 1);

    const int32_t missionRank = _worldManager->GetMissionRank(world->WorldIndex(), missionIndex);
    try
    {
        // Current before the first wait, so a second tap is refused.
        _currentLevelInstance = world->CreateLevelInstance(missionIndex, missionRank);
    }
    catch (...)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<LevelManager>() + "Starting the mission failed, the start is rolled back: " +
                         Engine::DescribeException(std::current_exception()));
        // Creation threw before the assignment took place, so no run is current and a later start
        // is not blocked. The caller gets the exception through the task, not as a direct throw.
        return Engine::Task<>::FromException(std::current_exception());
    }
    return RunStart(_currentLevelInstance);
}

// The run is taken by value so that the coroutine holds its own reference across the waits, even
// after a close has cleared _currentLevelInstance.
Engine::Task<> LevelManager::RunStart(Engine::Ptr<LevelInstance> levelInstance)
{
    // Keeps the manager alive while the coroutine is suspended; the callers that drop the task do
    // not do so. The other coroutines here hold the same kind of reference.
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    // C++ forbids co_await inside a catch handler. The exception is stored here so that the
    // rollback, which waits for the overlay, can run after the handler has ended.
    std::exception_ptr failure;
    try
    {
        // Registered before the level loads, so the scaling is in place when StartLevel runs.
        // ForgetLevelInstance removes it again.
        if (levelInstance->LevelScaling() != nullptr && _modifierManager != nullptr)
            _modifierManager->AddProvider(levelInstance->LevelScaling());
        if (const auto overlay = LoadingOverlayService())
        {
            Engine::Task<> shown = overlay->SetStateAsync(true, false, false);
            co_await shown;
        }
        // A close while the start waits ends the start: the run is gone.
        if (_currentLevelInstance == levelInstance)
        {
            Engine::Task<> opened = TryOpenLevelScreen();
            co_await opened;
        }
        if (_currentLevelInstance == levelInstance)
        {
            Engine::Task<> loaded = LoadLevel(levelInstance);
            co_await loaded;
        }
        // Outside the current-run checks on purpose of order: the overlay shown above is hidden
        // even when a close ended the start early.
        if (const auto overlay = LoadingOverlayService())
        {
            Engine::Task<> hidden = overlay->SetStateAsync(false, false, false);
            co_await hidden;
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // Left current, the run would refuse every later start.
        VDEBUG_LOG_ERROR(LogHeader::For<LevelManager>() + "Starting the mission failed, the start is rolled back: " +
                         Engine::DescribeException(failure));
        // A close may already have forgotten this run, and another may have become current since.
        // The panel and the modifiers are touched only while they still belong to this run.
        if (_currentLevelInstance == levelInstance)
        {
            SetTopPanel(false);
            ForgetLevelInstance(levelInstance);
        }
        if (const auto overlay = LoadingOverlayService())
        {
            Engine::Task<> hidden = overlay->SetStateAsync(false, true, false);
            co_await hidden;
        }
        // Rethrown last, so whoever awaits the task sees the failure once the rollback is complete
        // and the overlay hidden.
        std::rethrow_exception(failure);
    }
    // Listeners hear of a start only if the run is still current. One closed during the last wait
    // sends no signal.
    if (_currentLevelInstance == levelInstance)
        _missionStartedSignal.Dispatch();
}

Engine::Task<> LevelManager::TryOpenLevelScreen()
{
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto screens = ScreenManagerService();
    if (screens == nullptr)
        throw Engine::InvalidOperationException("No ScreenManager to open the level screen with");
    const Engine::Ptr<IScreenDefinition> active = screens->ActiveScreenDefinition();
    // Returning here also leaves _previousScreen alone. Otherwise the level screen would be
    // recorded as the screen to go back to, and closing would lead to the level again.
    if (active != nullptr && active == m_LevelScreen)
        co_return;
    _previousScreen = active;
    Engine::Task<bool> changed = screens->ChangeScreenAsync(m_LevelScreen);
    co_await changed;
}

Engine::Task<> LevelManager::LoadLevel(Engine::Ptr<LevelInstance> levelInstance)
{
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    Engine::Task<> frame = Engine::Tasks::NextFrame();
    co_await frame;
    // The run can be closed during the frame just waited. Leaving here keeps a closed run from
    // being announced as started.
    if (_currentLevelInstance != levelInstance)
        co_return;
    // Checked before anything is announced: without its scene the level cannot run.
    const Engine::Ptr<Cogfront::LevelSceneHandler> handler = _levelSceneHandler;
    if (!Engine::IsAlive(handler) || !Engine::IsAlive(handler->LevelController()))
        throw Engine::InvalidOperationException("The level screen has no enabled LevelSceneHandler with a "
                                                "LevelController");

    SetTopPanel(true);
    // Triggered before the coins are reset and before StartLevel, so listeners must not expect a
    // prepared grid or player at this point.
    AGame::GlobalEventAggregator()->Trigger(
        LevelStartedEvent(levelInstance, levelInstance->World(), levelInstance->MissionIndex()));
    // Sets the run coins to 0 so that nothing carries over from the last run. A missing currency
    // or manager is logged, and the level still starts.
    if (Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencies;
        CurrencyGlobalData::RunCoins() != nullptr && AGame::TryGetService(currencies))
        currencies->SetCurrency<int32_t>(CurrencyGlobalData::RunCoins(), 0,
                                         Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    else
        VDEBUG_LOG_ERROR(LogHeader::For<LevelManager>() + "No run coins to reset: the level starts with the old ones");
    // Comes before the state flow, so the states start on a grid, gears and player that StartLevel
    // has already prepared.
    handler->LevelController()->StartLevel(levelInstance);
    if (const auto states = handler->LevelStateController(); Engine::IsAlive(states))
    {
        states->Initialize(levelInstance);
        states->StartFlow();
    }
}

void LevelManager::CloseMission(bool displayLoadingOverlay, bool isSurrender,
                                Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> reward)
{
    static_cast<void>(isSurrender);
    const Engine::Ptr<LevelInstance> instance = _currentLevelInstance;
    // Repeated calls for the same run end here, so the end event is sent once and a single closing
    // routine runs.
    if (instance == nullptr || instance == _closingLevelInstance)
        return;
    // Set before the event goes out: a listener that calls CloseMission again is then turned away
    // by the check above.
    _closingLevelInstance = instance;
    // The run is still current here, so listeners can read its final wave index and result before
    // the cleanup begins.
    AGame::GlobalEventAggregator()->Trigger(LevelEndedEvent(instance, instance->World(), instance->MissionIndex(),
                                                            instance->WaveIndex(), instance->Result(),
                                                            std::move(reward)));
    SetTopPanel(false);
    Engine::Task<> closing = CloseLevelRoutine(instance, displayLoadingOverlay);
    static_cast<void>(closing);
}

// The run stays current through the waits below, so StartMissionAsync refuses a new mission until
// ForgetLevelInstance is reached.
Engine::Task<> LevelManager::CloseLevelRoutine(Engine::Ptr<LevelInstance> levelInstance, bool displayLoadingOverlay)
{
    const Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto overlay = LoadingOverlayService();
    if (displayLoadingOverlay && overlay != nullptr)
    {
        Engine::Task<> shown = overlay->SetStateAsync(true, true, true);
        co_await shown;
    }
    // Covers a run closed before a previous screen was ever recorded, for example while the start
    // was still waiting for the overlay.
    if (_previousScreen == nullptr)
        _previousScreen = m_MenuScreen;
    if (const auto screens = ScreenManagerService())
    {
        // A close during the start's change to the level screen goes back once that change is done (a change
        // asked for meanwhile would be refused).
        if (screens->IsChangingScreen())
        {
            const Engine::Weak<ScreenManager> watched = screens;
            // The wait also ends when the screen manager is destroyed, so the routine can go on to
            // forget the run.
            Engine::Task<> changed = Engine::Tasks::WaitUntil([watched] {
                const auto manager = watched.lock();
                return !Engine::IsAlive(manager) || !manager->IsChangingScreen();
            });
            co_await changed;
        }
        // Checked again because the manager may have been destroyed during the wait. In that case
        // no screen is changed, but the run is still forgotten below.
        if (Engine::IsAlive(screens))
            screens->ChangeScreen(_previousScreen);
    }
    ForgetLevelInstance(levelInstance);
    if (displayLoadingOverlay && overlay != nullptr)
    {
        Engine::Task<> hidden = overlay->SetStateAsync(false, false, false);
        co_await hidden;
    }
}

// Does nothing unless the given run is current, so a failed start and a close can both call it for
// the same run: the first call cleans up and the second returns at once.
void LevelManager::ForgetLevelInstance(const Engine::Ptr<LevelInstance>& levelInstance)
{
    if (_currentLevelInstance != levelInstance)
        return;
    // Has to happen while the run is still at hand: its scaling provider is the key for the
    // removal, and one left behind would also apply to the next run.
    if (levelInstance->LevelScaling() != nullptr && Engine::IsAlive(_modifierManager))
        _modifierManager->RemoveProvider(levelInstance->LevelScaling());
    // The parameter is a reference, so callers pass their own copy. Passing _currentLevelInstance
    // itself would turn the parameter null here and spoil the comparison below.
    _currentLevelInstance = nullptr;
    if (_closingLevelInstance == levelInstance)
        _closingLevelInstance = nullptr;
}

// Resuming sets the scale to 1 and does not restore a different value that was in force before the
// pause.
void LevelManager::TogglePause(bool paused) { Engine::Time::SetTimeScale(paused ? 0.0f : 1.0f); }

void LevelManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_LevelScreen", m_LevelScreenAsset, m_LevelScreen);
    context.ReadReference(fields, "_MenuScreen", m_MenuScreenAsset, m_MenuScreen);
    context.ReadReference(fields, "_MissionsPlayedVariable", m_MissionsPlayedVariable);
}

// The world and modifier managers are fetched with Service and are declared in
// PopulateDependencies. The other three are optional at this point, and their accessors look them
// up again when needed.
Engine::Task<> LevelManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    AGame::TryGetService(_screenManager);
    _worldManager = AGame::Service<WorldManager>();
    _modifierManager = AGame::Service<Vesk::Modifiers::ModifierManager>();
    AGame::TryGetService(_loadingOverlay);
    AGame::TryGetService(_viewExtensions);
    return Engine::Task<>::CompletedTask();
}

// Keeps the base class's entries and adds the two services that LoadRoutine fetches with Service.
// A further one fetched that way belongs here too.
void LevelManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<LevelManager>::PopulateDependencies(dependencies);
    dependencies.insert(typeid(WorldManager));
    dependencies.insert(typeid(Vesk::Modifiers::ModifierManager));
}

// Looks the service up again when the kept one is gone. The result can still be null, so callers
// test it: opening the level screen throws, while closing skips the screen change.
Engine::Ptr<ScreenManager> LevelManager::ScreenManagerService()
{
    if (!Engine::IsAlive(_screenManager))
        AGame::TryGetService(_screenManager);
    return _screenManager;
}

Engine::Ptr<LoadingOverlay> LevelManager::LoadingOverlayService()
{
    if (!Engine::IsAlive(_loadingOverlay))
        AGame::TryGetService(_loadingOverlay);
    return _loadingOverlay;
}

Engine::Ptr<IViewExtensions> LevelManager::ViewExtensionsService()
{
    if (!Engine::IsAlive(_viewExtensions))
        AGame::TryGetService(_viewExtensions);
    return _viewExtensions;
}

void LevelManager::SetTopPanel(bool state)
{
    // The panel is optional: without the extensions or a live toggle the call has no effect, and
    // starting or closing a mission carries on.
    if (const auto extensions = ViewExtensionsService())
        if (const auto toggle = extensions->LevelTopPanelToggle(); Engine::IsAlive(toggle))
            toggle->SetState(state, false);
}

} // namespace Cogfront
