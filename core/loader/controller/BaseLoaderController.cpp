/*
 * Drives start-up as a coroutine. Start launches RunStartupRoutine, which wraps StartupRoutine so
 * that an error is logged and kept; StartupRoutine moves the root object, awaits the setup's load,
 * the hooks and the finalizer, and dispatches a signal after loading and after finalizing. Item
 * signals maintain the running list and the completed weight, from which GetLoadingProgress
 * computes the value that a second routine copies to the crash reports. A static reboot counter
 * ties both routines to one game: they compare it with their starting count after waiting and stop
 * when it has changed.
 */
#include "core/loader/controller/BaseLoaderController.h"

#include <algorithm>
#include <string>

#include "core/crash/UniversalCrashAnalytics.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/CompositeFormat.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Stopwatch.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Loader
{

using Vesk::Analytics::Crashes::UniversalCrashAnalytics;
using Vesk::Core::GlobalManager::AGame;

namespace
{

// These copy constexpr views, so their initialization does not depend on the order in which other
// files set up their statics.
const std::string kLoadingKey(BaseLoaderController::LOADING_CRASH_REPORT_KEY);
const std::string kLoadingProgressKey(BaseLoaderController::LOADING_PROGRESS_CRASH_REPORT_KEY);
const std::string kManagersSceneName(BaseLoaderController::MANAGERS_SCENE_NAME);

} // namespace

std::uint64_t BaseLoaderController::_rebootGeneration = 0;

void BaseLoaderController::Start() { RunStartupRoutine().Forget(); }

Engine::Task<> BaseLoaderController::RunStartupRoutine()
{
    // StartupRoutine may unload the controller's scene while this coroutine waits, and
    // _startupError is still written afterwards.
    Engine::Ptr<BaseLoaderController> self = SharedAs<BaseLoaderController>();
    _startupError.clear();
    Engine::Task<> routine = StartupRoutine();
    std::exception_ptr failure;
    try
    {
        co_await routine;
    }
    catch (...)
    {
        // The pointer itself is kept because DescribeStartupFailure finds the failed item by
        // comparing it.
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    _startupError = DescribeStartupFailure(failure);
    VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "Start-up failed: " + _startupError);
    std::rethrow_exception(failure);
}

std::string BaseLoaderController::DescribeStartupFailure(const std::exception_ptr& failure) const
{
    std::string error = Engine::DescribeException(failure);
    // A failed item never completes, so it is still among the started ones.
    for (const Engine::Ptr<ALoadItemDefinition>& item : _currentLoadingItems)
    {
        // Two exception pointers are equal only when they refer to the same exception object, so
        // an item with a different failure is passed over even if the message reads the same.
        if (item->LoadException() != failure)
            continue;
        std::string file = item->AssetPath().empty() ? "" : " from '" + item->AssetPath() + "'";
        return "Load item '" + item->Name() + "'" + file + " failed: " + error;
    }
    return error;
}

Engine::Task<> BaseLoaderController::StartupRoutine()
{
    // Keeps the controller's memory for the whole routine: step 18 destroys it and the routine goes on.
    Engine::Ptr<BaseLoaderController> self = SharedAs<BaseLoaderController>();
    Engine::Ptr<IGameLoader> loader = self;
    std::string header = Core::LogHeader::Of(*this);
    // After a soft reboot the rest of this start-up would act on the next game's root and scenes.
    const std::uint64_t generation = _rebootGeneration;
    auto rebooted = [generation] { return generation != _rebootGeneration; };

    AGame::RegisterService<IGameLoader>(loader);
    _loadTime.reset();
    Engine::Stopwatch stopwatch = Engine::Stopwatch::StartNew();

    Engine::Application::SetRunInBackground(true);
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    // Cleared before the progress routine starts, because that routine's loop ends as soon as the
    // game counts as loaded; a value left from an earlier game would end it at once.
    AGame::SetIsLoaded(false);
    ReportCrashReportProgress();

    Engine::Ptr<LoadSetupDefinition> setup = m_Setup;
    // Has to precede CalculateTotalLoadWeight, which dereferences m_Setup without a test of its
    // own.
    if (!setup)
        throw Engine::InvalidOperationException(header + "No load setup is set on '" + Name() + "'");
    std::vector<Engine::Ptr<ALoadItemDefinition>> items = setup->GetValidLoadItems().ToVector();
    _totalLoadWeight = CalculateTotalLoadWeight();

    // Made the active scene so that objects created without a named scene land here, beside the
    // root object, and outlive the controller's own scene.
    Engine::Scene managers = Engine::SceneManager::CreateScene(kManagersSceneName);
    Engine::SceneManager::SetActiveScene(managers);
    Engine::Ptr<AGame> game = AGame::Instance();
    if (!Engine::IsAlive(game))
        throw Engine::InvalidOperationException(header + "No root object to move into the \"" + kManagersSceneName +
                                                "\" scene");
    Engine::Ptr<Engine::GameObject> root = game->gameObject();
    Engine::SceneManager::MoveGameObjectToScene(root, managers);
    root->transform()->SetAsFirstSibling();

    co_await OnLoadStarting();
    if (rebooted())
        co_return;

    setup->Initialize();
    _currentLoadCompletedWeight = 0.0f;
    _currentLoadingItems.clear();
    // The listeners go on before Load so that no start is missed. Each item then moves along by
    // itself: OnLoadStarted swaps this listener for the completed one, which removes itself when
    // it fires.
    for (const Engine::Ptr<ALoadItemDefinition>& item : items)
        item->LoadStartedSignal().AddListener(StartedListener());

    co_await setup->Load();
    // Comes before the reboot test so that a load cut short by a reboot still gets the counterpart
    // of Initialize.
    setup->Terminate();
    if (rebooted())
        co_return;
    co_await OnLoadEnding();
    if (rebooted())
        co_return;

    // Covers the time from just after the service registration to the end of OnLoadEnding; the
    // finalizer is not counted.
    _loadTime = static_cast<float>(stopwatch.ElapsedMilliseconds());
    stopwatch.Stop();

    // This is the virtual hook without arguments, not the item handler of the same name.
    OnLoadCompleted();
    _loadCompletedSignal.Dispatch();

    // The finalizer's answer is not used: the finalized signal goes out after true, after false
    // and when there is no finalizer.
    if (Engine::Ptr<ILoadFinalizer> finalizer = ResolveLoadFinalizer())
        co_await finalizer->TryFinalizeLoad();
    if (rebooted())
        co_return;
    _loadFinalizedSignal.Dispatch();

    Engine::Application::SetRunInBackground(setup->ApplicationRunInBackground());
    // Ends the progress routine at its next loop test.
    AGame::SetIsLoaded(true);

    if (setup->UnloadSceneOnComplete())
    {
        Engine::Ptr<Engine::GameObject> own = gameObject();
        Engine::Scene ownScene = own ? own->scene() : Engine::Scene();
        if (ownScene == managers)
            // Unloading it would destroy the root object and every service with it.
            VDEBUG_LOG_WARNING(header + "The controller lives in the \"" + kManagersSceneName +
                               "\" scene; its scene is not unloaded");
        else if (ownScene.IsValid())
        {
            // The controller's object goes away with this scene, so the steps after it use only
            // locals and statics.
            Engine::Ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(ownScene);
            if (unload)
                co_await unload;
            if (rebooted())
                co_return;
        }
    }

    AGame::UnregisterService<IGameLoader>(loader);
    Engine::Application::GarbageCollect();
}

float BaseLoaderController::GetLoadingProgress() const
{
    // Tested first, so the division never meets a zero total and a setup without weight reports 0
    // even after the game is loaded.
    if (_totalLoadWeight <= 0.0f)
        return 0.0f;
    if (AGame::IsLoaded())
        return 1.0f;
    float weight = _currentLoadCompletedWeight;
    for (const Engine::Ptr<ALoadItemDefinition>& item : _currentLoadingItems)
        weight += item->GetCurrentLoadingWeight();
    // With a total of 10, a completed weight of 4 and running items at 1.5 and 0.5, the result is
    // 6 / 10 = 0.6. The cap leaves 1 to a game marked loaded, even when every item is done.
    return std::clamp(weight / _totalLoadWeight, 0.0f, 0.99f);
}

Engine::Task<> BaseLoaderController::OnRebootGame()
{
    // Raised before the unload is awaited, so a routine that wakes in the meantime already sees
    // the new count and stops.
    ++_rebootGeneration;
    Engine::Ptr<Engine::AsyncOperation> unload = Engine::SceneManager::UnloadSceneAsync(MANAGERS_SCENE_NAME);
    if (unload)
        co_await unload;
}

void BaseLoaderController::ReportCrashReportProgress()
{
    CrashReportProgressRoutine(SharedAs<BaseLoaderController>(), _rebootGeneration).Forget();
}

Engine::Task<> BaseLoaderController::CrashReportProgressRoutine(Engine::Weak<BaseLoaderController> controller,
                                                                std::uint64_t generation)
{
    float last = 0.0f;
    while (!AGame::IsLoaded())
    {
        co_await Engine::Tasks::NextFrame();
        if (generation != _rebootGeneration)
            co_return; // the game it reported for has been torn down
        // The strong pointer lasts for one pass only. Held across the wait, it would keep a
        // destroyed controller in memory.
        Engine::Ptr<BaseLoaderController> reporter = controller.lock();
        if (!reporter)
            co_return; // the controller is gone for good: nothing will report again
        float progress = reporter->GetLoadingProgress();
        // Writes only after a gain of more than 0.1 instead of every frame: with last at 0.3, a
        // progress of 0.38 writes nothing, while 0.42 writes "0.42" and becomes the new mark.
        if (progress > last + 0.1f)
        {
            last = progress;
            UniversalCrashAnalytics::SetCustomKey(kLoadingProgressKey,
                                                  Vesk::Core::CompositeFormat::Format("{0:0.##}", {progress}));
        }
    }
    // Reached only when the game is marked loaded; a reboot or a vanished controller returns from
    // inside the loop and leaves the last value standing.
    UniversalCrashAnalytics::SetCustomKey(kLoadingProgressKey, "100");
}

Engine::Task<> BaseLoaderController::OnLoadStarting()
{
    UniversalCrashAnalytics::SetCustomKey(kLoadingKey, "true");
    UniversalCrashAnalytics::SetReportEnabled(true);
    // Not a coroutine: the keys are set during the call itself, and the caller gets a task that is
    // already finished.
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> BaseLoaderController::OnLoadEnding() { return Engine::Task<>::CompletedTask(); }

void BaseLoaderController::OnLoadCompleted() { UniversalCrashAnalytics::SetCustomKey(kLoadingKey, "false"); }

Engine::Ptr<ILoadFinalizer> BaseLoaderController::ResolveLoadFinalizer()
{
    return m_Setup ? m_Setup->Finalizer() : nullptr;
}

float BaseLoaderController::CalculateTotalLoadWeight() const
{
    float total = 0.0f;
    for (const Engine::Ptr<ALoadItemDefinition>& item : m_Setup->GetValidLoadItems())
        total += item->LoadWeight();
    return total;
}

BaseLoaderController::ItemCallback BaseLoaderController::StartedListener()
{
    // Built anew for each add and remove, so removal relies on callbacks with the same object and
    // method comparing equal. The weak binding keeps a signal from holding the controller.
    return ItemCallback::BindWeak(SharedAs<BaseLoaderController>(), &BaseLoaderController::OnLoadStarted);
}

BaseLoaderController::ItemCallback BaseLoaderController::CompletedListener()
{
    using Handler = void (BaseLoaderController::*)(Engine::Ptr<ALoadItemDefinition>);
    // The cast picks the overload that takes an item, since the bare name also stands for the hook
    // without arguments.
    return ItemCallback::BindWeak(SharedAs<BaseLoaderController>(),
                                  static_cast<Handler>(&BaseLoaderController::OnLoadCompleted));
}

void BaseLoaderController::OnLoadStarted(Engine::Ptr<ALoadItemDefinition> item)
{
    _currentLoadingItems.push_back(item);
    // Taken off at the first start, so a repeated signal cannot list the item twice.
    item->LoadStartedSignal().RemoveListener(StartedListener());
    item->LoadCompletedSignal().AddListener(CompletedListener());
}

void BaseLoaderController::OnLoadCompleted(Engine::Ptr<ALoadItemDefinition> item)
{
    // The item leaves the running list before its full weight is added, so progress never counts
    // it in both places.
    auto found = std::find(_currentLoadingItems.begin(), _currentLoadingItems.end(), item);
    if (found != _currentLoadingItems.end())
        _currentLoadingItems.erase(found);
    _currentLoadCompletedWeight += item->LoadWeight();
    item->LoadCompletedSignal().RemoveListener(CompletedListener());
}

} // namespace Vesk::Loader
