/*
 * Steps the game frame by frame: RunFrame advances the shared Detail::Times() values and then
 * calls the stages in a fixed order, each relying on what the earlier ones left. An enabled
 * behaviour enters through RegisterBehaviour, waits in _startQueue, and moves to the Update and
 * LateUpdate lists once RunStarts has called its Start. Objects to destroy wait in
 * _pendingDestroy, then rest in _graveyard until RunFrame ends. Callbacks may add or remove
 * behaviours, hooks and objects at almost any point, so passes work on fixed counts, copies,
 * swapped lists or marked entries.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <chrono>

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/CoroutineRunner.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/TimeState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneAccess.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneRegistry.h"

namespace Engine
{

namespace
{
Runtime* g_current = nullptr;
} // namespace

Runtime::Runtime(RuntimeSettings settings)
    : _settings(settings), _mainThread(std::this_thread::get_id()), _coroutines(std::make_unique<CoroutineRunner>()),
      _scenes(std::make_unique<Detail::SceneRegistry>()), _startQueue(&MonoBehaviour::_startSlot),
      _updating(&MonoBehaviour::_updateSlot, &MonoBehaviour::Update),
      _lateUpdating(&MonoBehaviour::_lateUpdateSlot, &MonoBehaviour::LateUpdate)
{
    // Checked before any global is touched. A constructor that throws does not run ~Runtime, so
    // the Runtime already running stays current.
    if (g_current != nullptr)
        throw InvalidOperationException("A Runtime is already running.");
    Detail::TimeState& times = Detail::Times();
    // A timeScale set before construction survives, while the other time values go back to their
    // defaults.
    float timeScale = times.timeScale;
    times = Detail::TimeState{};
    times.timeScale = timeScale;
    // A zero, negative or NaN setting keeps the step length that TimeState starts with.
    times.fixedDeltaTime = settings.fixedDeltaTime > 0.0f ? settings.fixedDeltaTime : times.fixedDeltaTime;
    _realtimeOrigin = Clock::Current().MonotonicSeconds();
    _justStarted.reserve(256);
    g_current = this;
    SetCurrentFrameScheduler(this);
    Detail::SetCurrentSceneHost(this);
}

Runtime::~Runtime() { TearDownSilently(); }

void Runtime::TearDownSilently()
{
    // Routines first: their frames may hold objects.
    _coroutines->StopAll();
    _routines.ShutDown();
    for (auto& hooks : _hooks)
        hooks.clear();
    // Another scheduler may have been installed since construction; only our own registration is
    // withdrawn.
    if (CurrentFrameScheduler() == this)
        SetCurrentFrameScheduler(nullptr);
    _scenes->ReleaseAllSilently();
    _startQueue.Clear();
    _updating.Clear();
    _lateUpdating.Clear();
    g_current = nullptr;
    if (Detail::CurrentSceneHost() == this)
        Detail::SetCurrentSceneHost(nullptr);
    // Released with no Runtime current, so destructors touch no engine list.
    std::unique_ptr<Detail::SceneRegistry> scenes = std::move(_scenes);
    scenes.reset();
    // These lists hold owning references too, so they are emptied after g_current is null, like
    // the scenes.
    _pendingDestroy.clear();
    _graveyard.clear();
    _scheduled.Clear();
    // Whatever the dropped waits and objects started meanwhile.
    _routines.ShutDown();
    // Scenes() dereferences _scenes, so an empty table takes the place of the one moved out.
    _scenes = std::make_unique<Detail::SceneRegistry>();
}

Runtime* Runtime::Current() { return g_current; }

void Runtime::LevelLoaded() { Detail::Times().levelLoadTime = Detail::Times().time; }

bool Runtime::IsMainThread() { return g_current == nullptr || std::this_thread::get_id() == g_current->_mainThread; }

void Runtime::ResetForTests()
{
    Time::ResetForTests();
    Application::ResetForTests();
    SceneManager::ResetForTests();
    Clock::SetCurrent(nullptr);
}

void Runtime::RunFrames(int frames)
{
    for (int frame = 0; frame < frames && !_shutDown; ++frame)
        RunFrame(_settings.frameDelta);
}

int Runtime::RunUntilQuit(int maxFrames)
{
    int frames = 0;
    while (!_shutDown && frames < maxFrames)
    {
        RunFrame(_settings.frameDelta);
        ++frames;
    }
    return frames;
}

int Runtime::RunRealTime(int maxFrames)
{
    using namespace std::chrono;
    // Makes AdvanceTime cap the scaled delta and read realtimeSinceStartup from the clock instead
    // of summing deltas.
    _realTimeMode = true;
    IClock& clock = Clock::Current();
    double last = clock.MonotonicSeconds();
    int frames = 0;
    while (!_shutDown && (maxFrames < 0 || frames < maxFrames))
    {
        int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        double frameStart = clock.MonotonicSeconds();
        // The delta runs from one frame start to the next, so it includes the previous frame's
        // work and sleep. The first frame gets almost zero, because last was read just before the
        // loop.
        RunFrame(static_cast<float>(frameStart - last));
        last = frameStart;
        ++frames;
        // At a rate of 60 the budget is about 16.7 ms: a frame that took 5 ms sleeps about 11.7
        // ms. One that overran does not sleep, and its length shows up in the next delta.
        double remaining = 1.0 / rate - (clock.MonotonicSeconds() - frameStart);
        if (remaining > 0.0)
            std::this_thread::sleep_for(duration<double>(remaining));
    }
    _realTimeMode = false;
    return frames;
}

void Runtime::AdvanceTime(float unscaledDelta)
{
    Detail::TimeState& times = Detail::Times();
    // Written as a negated comparison so that NaN, as well as a negative delta, becomes zero.
    if (!(unscaledDelta >= 0.0f))
        unscaledDelta = 0.0f;
    ++times.frameCount;
    times.unscaledDeltaTime = unscaledDelta;
    float scaled = unscaledDelta * times.timeScale;
    // Only the scaled delta is capped. With timeScale 1 and maximumDeltaTime 0.1, a stall of 2 s
    // gives a deltaTime of 0.1 but an unscaledDeltaTime of 2. Stepped frames keep the exact delta
    // they were given.
    if (_realTimeMode)
        scaled = std::min(scaled, times.maximumDeltaTime);
    times.deltaTime = scaled;
    times.time += scaled;
    times.unscaledTime += unscaledDelta;
    if (_realTimeMode)
        times.realtimeSinceStartup = Clock::Current().MonotonicSeconds() - _realtimeOrigin;
    else
        times.realtimeSinceStartup += unscaledDelta;
}

void Runtime::RunFrame(float deltaSeconds)
{
    // A callback that asks for a frame while one is running gets none, since the passes below
    // share state that a nested frame would disturb.
    if (_shutDown || _inFrame)
        return;
    _inFrame = true;
    _coroutines->SetInFrame(true);
    _coroutines->SetEndOfFramePassed(false);
    AdvanceTime(deltaSeconds);

    SceneManager::ProcessPendingOperations();
    RunFixedSteps();
    RunStarts();
    RunUpdates(false);
    RunHooks(FramePhase::Update);
    _scheduled.RunStage(FrameStage::Update);
    _coroutines->ResumeWaits(false);
    RunHooks(FramePhase::Tweens);
    RunUpdates(true);
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Canvases);
    RunHooks(FramePhase::Render);
    _coroutines->ResumeWaits(true);
    _coroutines->SetEndOfFramePassed(true);
    _scheduled.RunStage(FrameStage::EndOfFrame);
    RunHooks(FramePhase::EndOfFrame);
    RunDeferredDestruction();

    _inFrame = false;
    _coroutines->SetInFrame(false);
    // A quit request lets the current frame finish. Shutdown runs with _inFrame already false.
    if (Application::isQuitRequested())
        Shutdown();
    // Comes last, after a possible Shutdown, so objects kept this frame stay in memory while any
    // callback of the frame can still run.
    _graveyard.clear();
}

// Catches fixedTime up with time in whole steps and carries the remainder over. With frames of
// 1/60 s and steps of 0.02 s, frame 1 (time 0.0167) runs no step, and frames 2 to 6 run one each.
void Runtime::RunFixedSteps()
{
    Detail::TimeState& times = Detail::Times();
    float frameDeltaTime = times.deltaTime;
    // Hooks read deltaTime as the step length during fixed steps; the frame's own value is put
    // back after the loop.
    times.deltaTime = times.fixedDeltaTime;
    int steps = 0;
    // The small tolerance lets a step that falls due exactly now run despite rounding in the
    // summed times.
    while (times.fixedTime + times.fixedDeltaTime <= times.time + 1e-9)
    {
        // Reached only when one more step is due, so a frame with exactly the maximum loses
        // nothing. With a limit of 8 and steps of 0.02 s, a first frame of 1 s runs 8 steps to
        // 0.16, then fixedTime jumps to 1.
        if (steps == _settings.maxFixedStepsPerFrame)
        {
            times.fixedTime = times.time; // drop the backlog
            break;
        }
        times.fixedTime += times.fixedDeltaTime;
        RunHooks(FramePhase::FixedUpdate);
        ++steps;
    }
    times.deltaTime = frameDeltaTime;
}

void Runtime::RunStarts()
{
    const size_t count = _startQueue.Size();
    for (size_t index = 0; index < count; ++index)
    {
        MonoBehaviour* behaviour = _startQueue[index];
        if (behaviour == nullptr || behaviour->_started)
            continue;
        // Set before the call, so a Start that throws is not retried, and a behaviour that is
        // disabled and enabled again inside its own Start goes straight to the frame lists.
        behaviour->_started = true;
        try
        {
            behaviour->Start();
        }
        catch (...)
        {
            Detail::LogCurrentException();
        }
    }
    // Those still enabled join the frame lists (a Start may disable or destroy any of them). Behaviours
    // enabled during the pass stay queued and start next frame.
    _justStarted.clear();
    // The slots are read again because a behaviour removed during the first pass leaves a null
    // behind.
    for (size_t index = 0; index < count; ++index)
        if (MonoBehaviour* behaviour = _startQueue[index]; behaviour != nullptr && behaviour->_started)
            _justStarted.push_back(behaviour);
    _startQueue.EraseFront(count);
    AddToFrameLists(_justStarted);
    _justStarted.clear();
}

void Runtime::AddToFrameLists(const std::vector<MonoBehaviour*>& started)
{
    // `started` is in registration order; each list keeps that order.
    const std::pair<Detail::BehaviourList*, Detail::FrameCallbacks> lists[] = {
        {&_updating, Detail::FrameCallbacks::Update}, {&_lateUpdating, Detail::FrameCallbacks::LateUpdate}};
    for (auto [list, callback] : lists)
    {
        _joining.clear();
        for (MonoBehaviour* behaviour : started)
            if (Detail::HasFrameCallback(behaviour->_frameCallbacks, callback))
                _joining.push_back(behaviour);
        // Appending would not do: a started behaviour enabled again goes directly into the list.
        // If a newcomer was queued with order 5 and such a behaviour followed with order 6, the
        // newcomer must still land before it.
        list->InsertInOrder(_joining);
    }
    _joining.clear();
}

void Runtime::RunUpdates(bool late)
{
    Detail::BehaviourList& list = late ? _lateUpdating : _updating;
    // Holes are closed before the pass, since closing them during it would shift the indexes still
    // to be visited.
    list.Compact();
    // The count is read once: behaviours enabled during the pass wait for the next frame.
    const size_t count = list.Size();
    for (size_t index = 0; index < count; ++index)
    {
        // Indexed, not iterated: registration during the pass may reallocate. Holes are passed over.
        try
        {
            list.RunCallback(index);
        }
        catch (...)
        {
            Detail::LogCurrentException();
        }
    }
}

void Runtime::RegisterBehaviour(MonoBehaviour& behaviour)
{
    // A repeated call keeps the behaviour's place. One that has started and overrides neither
    // callback is in no list, so for it a repeat only takes a new order number.
    if (_startQueue.Contains(behaviour) || _updating.Contains(behaviour) || _lateUpdating.Contains(behaviour))
        return;
    // Taken anew on each enable, so disabling and enabling a behaviour moves it behind the others.
    behaviour._registrationOrder = _nextRegistrationOrder++;
    if (!behaviour._started)
    {
        _startQueue.Append(behaviour);
        return;
    }
    if (Detail::HasFrameCallback(behaviour._frameCallbacks, Detail::FrameCallbacks::Update))
        _updating.Append(behaviour);
    if (Detail::HasFrameCallback(behaviour._frameCallbacks, Detail::FrameCallbacks::LateUpdate))
        _lateUpdating.Append(behaviour);
}

// Leaves _started as it is, so a behaviour enabled again later does not get a second Start.
void Runtime::UnregisterBehaviour(MonoBehaviour& behaviour)
{
    _startQueue.Remove(behaviour);
    _updating.Remove(behaviour);
    _lateUpdating.Remove(behaviour);
}

PhaseHookHandle Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook, int order)
{
    if (!hook)
        throw ArgumentNullException("Value cannot be null.", "hook");
    // Ids begin at 1 because 0 means no hook in a handle and marks a removed entry in the lists.
    Hook entry{_nextHookId++, order, std::move(hook)};
    PhaseHookHandle handle{phase, entry.id};
    // Inserting into the list being walked could shift its indexes or move the callback that is
    // executing, so the hook is parked until the pass ends. A hook for another phase goes in at
    // once and runs this frame if that phase is still to come.
    if (_runningHookPhase == static_cast<int>(phase))
        _hooksAddedWhileRunning.emplace_back(phase, std::move(entry));
    else
        InsertHook(phase, std::move(entry));
    return handle;
}

void Runtime::InsertHook(FramePhase phase, Hook hook)
{
    auto& hooks = _hooks[static_cast<int>(phase)];
    // Finds the first hook with a larger order, so equal orders keep their order of addition:
    // adding order 0 to hooks of 0, 0 and 5 puts it at index 2.
    auto position = std::upper_bound(hooks.begin(), hooks.end(), hook.order,
                                     [](int order, const Hook& existing) { return order < existing.order; });
    hooks.insert(position, std::move(hook));
}

bool Runtime::RemovePhaseHook(PhaseHookHandle handle)
{
    if (!handle.IsValid())
        return false;
    auto& hooks = _hooks[static_cast<int>(handle.phase)];
    for (size_t index = 0; index < hooks.size(); ++index)
    {
        if (hooks[index].id != handle.id)
            continue;
        // Erasing here would shift the walk's indexes and, when a hook removes itself, destroy the
        // callback while it runs.
        if (_runningHookPhase == static_cast<int>(handle.phase))
            hooks[index].id = 0; // the running pass skips it; removed after the pass
        else
            hooks.erase(hooks.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    // A hook added during its own phase and removed before that pass ends is still in the parked
    // list.
    auto pending = std::find_if(_hooksAddedWhileRunning.begin(), _hooksAddedWhileRunning.end(),
                                [&](const auto& entry) { return entry.second.id == handle.id; });
    if (pending == _hooksAddedWhileRunning.end())
        return false;
    _hooksAddedWhileRunning.erase(pending);
    return true;
}

void Runtime::RunHooks(FramePhase phase)
{
    auto& hooks = _hooks[static_cast<int>(phase)];
    if (hooks.empty())
        return;
    int previous = _runningHookPhase;
    _runningHookPhase = static_cast<int>(phase);
    bool removed = false;
    for (size_t index = 0; index < hooks.size(); ++index)
    {
        if (hooks[index].id == 0)
        {
            removed = true;
            continue;
        }
        try
        {
            hooks[index].callback();
        }
        catch (...)
        {
            Detail::LogCurrentException();
        }
    }
    _runningHookPhase = previous;
    // The walk notices only entries marked before it reaches them. A hook that removed itself, or
    // one already passed, is found by the second test.
    if (removed || std::any_of(hooks.begin(), hooks.end(), [](const Hook& hook) { return hook.id == 0; }))
        std::erase_if(hooks, [](const Hook& hook) { return hook.id == 0; });
    // Parked hooks join once the walk is over. For FixedUpdate, which can run several times a
    // frame, that makes them eligible from the next step.
    if (!_hooksAddedWhileRunning.empty())
    {
        auto added = std::move(_hooksAddedWhileRunning);
        _hooksAddedWhileRunning.clear();
        for (auto& [hookPhase, hook] : added)
            InsertHook(hookPhase, std::move(hook));
    }
}

void Runtime::Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume)
{
    _scheduled.Schedule(stage, std::move(isReady), std::move(resume));
}

int Runtime::FrameCount() const { return Detail::Times().frameCount; }

double Runtime::Time() const { return Detail::Times().time; }

double Runtime::UnscaledTime() const { return Detail::Times().unscaledTime; }

int Runtime::PendingScheduledCount() const { return _scheduled.Count(); }

int Runtime::RunningCoroutineCount() const { return _coroutines->RunningCount(); }

int Runtime::UpdatingBehaviourCount() const
{
    size_t count = _updating.LiveCount();
    // Queue slots may be null and may hold classes without an Update, so each is tested; _updating
    // takes in only classes that have one.
    for (size_t index = 0; index < _startQueue.Size(); ++index)
        if (const MonoBehaviour* behaviour = _startQueue[index])
            count += Detail::HasFrameCallback(behaviour->_frameCallbacks, Detail::FrameCallbacks::Update) ? 1 : 0;
    return static_cast<int>(count);
}

void Runtime::QueueDestroy(Ptr<Object> object, float delaySeconds)
{
    if (!object)
        return;
    // Due times are in scaled time: a delay of 0.5 asked at time 10 falls due at the end of the
    // first frame whose time reaches 10.5, and waits while timeScale is 0. Negative and NaN delays
    // count as zero.
    double delay = delaySeconds > 0.0f ? delaySeconds : 0.0;
    _pendingDestroy.push_back(PendingDestroy{std::move(object), Detail::Times().time + delay});
}

void Runtime::KeepUntilEndOfFrame(Ptr<Object> object)
{
    if (object)
        _graveyard.push_back(std::move(object));
}

Ptr<Coroutine> Runtime::StartCoroutine(MonoBehaviour* owner, IEnumerator routine)
{
    return _coroutines->Start(owner, std::move(routine));
}

void Runtime::StopCoroutine(Coroutine& routine) { _coroutines->Stop(routine); }

void Runtime::RunDeferredDestruction()
{
    const double now = Detail::Times().time;
    // OnDestroy may ask for more destruction: those run in this pass too.
    for (int round = 0; round < 8 && !_pendingDestroy.empty(); ++round)
    {
        std::swap(_pendingDestroy, _destroyProcessing);
        bool destroyedAny = false;
        for (PendingDestroy& entry : _destroyProcessing)
        {
            if (entry.dueTime <= now)
            {
                destroyedAny = true;
                // This second reference keeps the object in memory after its destruction, until
                // RunFrame clears the graveyard.
                _graveyard.push_back(entry.object);
                DestroyImmediate(entry.object.get());
            }
            else
            {
                _pendingDestroy.push_back(std::move(entry));
            }
        }
        _destroyProcessing.clear();
        // What remains after a round without destruction is not due yet, so another round would
        // achieve nothing.
        if (!destroyedAny)
            break;
    }
}

// Gathers owning references before calling anything, so an action may destroy objects or change
// scenes during the walk. Behaviours destroyed by an earlier action are skipped, and ones that
// awake meanwhile are not visited.
void Runtime::ForEachAwakeBehaviour(const std::function<void(MonoBehaviour&)>& action)
{
    std::vector<Ptr<GameObject>> roots;
    for (Detail::SceneData* scene : _scenes->Loaded())
        roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    if (Detail::SceneData* kept = _scenes->DontDestroyOnLoadSceneIfAny())
        roots.insert(roots.end(), kept->roots.begin(), kept->roots.end());
    std::vector<Ptr<MonoBehaviour>> behaviours;
    for (const Ptr<GameObject>& root : roots)
        SceneAccess::CollectAwakeBehaviours(*root, behaviours);
    for (const Ptr<MonoBehaviour>& behaviour : behaviours)
        if (behaviour->IsAlive())
            Detail::Guarded([&] { action(*behaviour); });
}

void Runtime::SimulatePause(bool paused)
{
    ForEachAwakeBehaviour([paused](MonoBehaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Runtime::SimulateFocus(bool focused)
{
    if (Application::isFocused() == focused)
        return;
    // Set before anyone is told, so listeners and behaviours that read isFocused see the new
    // value.
    Application::SetFocused(focused);
    Detail::Guarded([&] { Application::focusChanged().Dispatch(focused); });
    ForEachAwakeBehaviour([focused](MonoBehaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Runtime::Shutdown()
{
    if (_shutDown || _shuttingDown)
        return;
    // Stops a second quit sequence if a callback below calls Shutdown. _shutDown stays false until
    // the objects are gone, so IsShutDown() still answers false during these callbacks.
    _shuttingDown = true;
    ForEachAwakeBehaviour([](MonoBehaviour& behaviour) { behaviour.OnApplicationQuit(); });
    Detail::Guarded([] { Application::quitting().Dispatch(); });

    // Everything goes, the kept scene included, in load order.
    std::vector<Detail::SceneData*> scenes = _scenes->Loaded();
    if (Detail::SceneData* kept = _scenes->DontDestroyOnLoadSceneIfAny())
        scenes.push_back(kept);
    for (Detail::SceneData* scene : scenes)
    {
        // An OnDestroy may create new root objects, so the scene is swept again, up to 4 times.
        // Each round walks a copy because destruction can change the root list.
        for (int round = 0; round < 4 && !scene->roots.empty(); ++round)
        {
            std::vector<Ptr<GameObject>> roots = scene->roots;
            for (const Ptr<GameObject>& root : roots)
                DestroyImmediate(root);
            std::erase_if(scene->roots, [](const Ptr<GameObject>& root) { return !root->IsAlive(); });
        }
    }
    _pendingDestroy.clear();
    _shutDown = true;
    _shuttingDown = false;
    _coroutines->StopAll();
    // Before the waits go: a coroutine waiting on one may be in a cycle that dropping it does not break.
    _routines.ShutDown();
    _scheduled.Clear();
}

} // namespace Engine
