#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/object/Object.h"
#include "platform/runtime/BehaviourList.h"
#include "platform/runtime/FramePhase.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/SceneHost.h"
#include "platform/tasks/FrameScheduler.h"
#include "platform/tasks/FrameWaitQueue.h"
#include "platform/tasks/RoutineScope.h"

namespace Engine
{

class MonoBehaviour;
class CoroutineRunner;

/// How a Runtime measures its frames.
struct RuntimeSettings
{
    /// Seconds each frame advances by when frames are stepped (tests, headless runs).
    float frameDelta = 1.0f / 60.0f;
    /// Seconds of one fixed step.
    float fixedDeltaTime = 0.02f;
    /// Most fixed steps run in one frame (the backlog beyond is dropped).
    int maxFixedStepsPerFrame = 8;
};

/// The engine's frame loop, headless and deterministic. One Runtime runs at a time; it installs itself
/// as Current(), as the task library's frame scheduler and as the scene graph's host when constructed.
///
/// Each frame runs, in this order:
///  1. time advances (frameCount + 1); scene loads queued for this frame run
///  2. fixed steps: FramePhase::FixedUpdate hooks, once per fixed step due
///  3. Start of every behaviour enabled before this point and not yet started
///  4. Update of every started, active and enabled behaviour, in the order they were last enabled (a
///     snapshot: behaviours enabled during the pass wait for the next frame; disabled or destroyed
///     ones are skipped)
///  5. FramePhase::Update hooks
///  6. resumed task waits (FrameStage::Update), then routine waits (next frame, seconds, predicates,
///     custom waits, other routines)
///  7. FramePhase::Tweens hooks
///  8. LateUpdate of the same behaviours, then FramePhase::LateUpdate hooks
///  9. FramePhase::Canvases hooks (the UI's canvas update: canvases placed, layouts and meshes rebuilt)
/// 10. FramePhase::Render hooks
/// 11. end of frame: routine end-of-frame waits, task waits (FrameStage::EndOfFrame), then
///     FramePhase::EndOfFrame hooks
/// 12. deferred destruction (Destroy), then, if the application asked to quit, the quit sequence.
/// An exception escaping a component callback, a hook or a resumed wait is logged as
/// "Exception: ..." and the frame goes on. Update and LateUpdate are called only on behaviours whose
/// class overrides them (the base versions do nothing).
class Runtime final : public IFrameScheduler, public Detail::ISceneHost
{
public:
    /// Starts the engine: installs itself as Current() and as the frame scheduler, records the main
    /// thread, resets frame time. InvalidOperationException when another Runtime runs.
    explicit Runtime(RuntimeSettings settings = {});
    /// Tears down without calling components: every object is marked destroyed and released, routines
    /// and task coroutines end without resuming, queued waits are dropped. Call Shutdown first for an
    /// orderly quit.
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The running Runtime, or null.
    static Runtime* Current();
    /// True on the thread that constructed the running Runtime (or any thread when none runs).
    static bool IsMainThread();
    /// Resets every engine static (time, application settings, clock, scene lists and signals, log
    /// level untouched) to start-up values. Call with no Runtime running.
    static void ResetForTests();

    /// Runs `frames` frames of the configured frame delta; stops early once the application has quit.
    void RunFrames(int frames);
    /// Runs one frame of `deltaSeconds` (unscaled).
    void RunFrame(float deltaSeconds);
    /// Runs one frame of the configured frame delta.
    void RunFrame() { RunFrame(_settings.frameDelta); }
    /// Runs frames until the application has quit or `maxFrames` have run (the quit sequence has then
    /// not run); answers the number of frames run.
    int RunUntilQuit(int maxFrames);
    /// Runs in real time: each frame's delta is measured on the clock and the loop sleeps to
    /// Application::targetFrameRate (60 when unset). Until quit or `maxFrames` (negative: no limit).
    /// Never used by tests.
    int RunRealTime(int maxFrames = -1);

    /// The configured delta of stepped frames.
    float frameDelta() const { return _settings.frameDelta; }
    /// Sets the delta of stepped frames.
    void SetFrameDelta(float seconds) { _settings.frameDelta = seconds; }
    /// True while a frame runs.
    bool IsInFrame() const override { return _inFrame; }
    /// True once the quit sequence has run (nothing plays any more).
    bool IsShutDown() const override { return _shutDown; }

    /// Adds `hook` to run at `phase` each frame; hooks of a phase run by `order`, then in order of
    /// addition. A hook added while its phase runs first runs in the next frame.
    PhaseHookHandle AddPhaseHook(FramePhase phase, std::function<void()> hook, int order = 0);
    /// Removes a hook (it does not run again, even later in the same pass); false when unknown.
    bool RemovePhaseHook(PhaseHookHandle handle);

    /// Tells every awake behaviour on an active object OnApplicationPause(paused).
    void SimulatePause(bool paused);
    /// Sets Application::isFocused and tells behaviours OnApplicationFocus(focused).
    void SimulateFocus(bool focused);
    /// The quit sequence: OnApplicationQuit of every awake behaviour on an active object, then the
    /// Application::quitting listeners, then every object in every scene is destroyed (OnDisable,
    /// OnDestroy). Then routines end and the task coroutines started under this runtime that still wait
    /// are destroyed without resuming (RoutineScope::ShutDown), cycles of coroutines awaiting each other
    /// included; queued waits are dropped. Runs once; afterwards the application no longer plays and no
    /// coroutine of this runtime resumes.
    void Shutdown();

    /// Queues a wait of the task library (IFrameScheduler).
    void Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume) override;
    /// Number of the current frame (frames started).
    int FrameCount() const override;
    /// Scaled game time in seconds.
    double Time() const override;
    /// Unscaled time in seconds.
    double UnscaledTime() const override;

    /// The task waits queued on this runtime (IFrameScheduler).
    FrameWaitQueue& Waits() override { return _scheduled; }
    /// The task coroutines started under this runtime (IFrameScheduler).
    RoutineScope* Routines() override { return &_routines; }

    /// Task waits still queued.
    int PendingScheduledCount() const;
    /// Routines currently running.
    int RunningCoroutineCount() const;
    /// Enabled behaviours whose class overrides Update, started or waiting for Start.
    int UpdatingBehaviourCount() const;

    /// The routine runner (engine use).
    CoroutineRunner& Coroutines() { return *_coroutines; }
    /// The scene table (engine use).
    Detail::SceneRegistry& Scenes() override { return *_scenes; }
    /// Queues a destruction for the end of the frame (engine use; see Destroy).
    void QueueDestroy(Ptr<Object> object, float delaySeconds) override;
    /// Keeps a destroyed object in memory until the end of the frame (engine use).
    void KeepUntilEndOfFrame(Ptr<Object> object) override;
    /// Enters a behaviour into the Update lists (engine use, on enable).
    void RegisterBehaviour(MonoBehaviour& behaviour) override;
    /// Removes a behaviour from the Update and Start lists (engine use, on disable).
    void UnregisterBehaviour(MonoBehaviour& behaviour) override;

private:
    // Routines of behaviours, for the scene graph (ISceneHost); game code uses MonoBehaviour::StartCoroutine.
    Ptr<Coroutine> StartCoroutine(MonoBehaviour* owner, IEnumerator routine) override;
    void StopCoroutine(Coroutine& routine) override;
    void LevelLoaded() override;

    struct Hook
    {
        int64_t id;
        int order;
        std::function<void()> callback;
    };
    struct PendingDestroy
    {
        Ptr<Object> object;
        double dueTime;
    };

    void AdvanceTime(float unscaledDelta);
    void RunFixedSteps();
    void RunStarts();
    void AddToFrameLists(const std::vector<MonoBehaviour*>& started);
    void RunUpdates(bool late);
    void RunHooks(FramePhase phase);
    void InsertHook(FramePhase phase, Hook hook);
    void RunDeferredDestruction();
    void ForEachAwakeBehaviour(const std::function<void(MonoBehaviour&)>& action);
    void TearDownSilently();

    RuntimeSettings _settings;
    std::thread::id _mainThread;
    std::unique_ptr<CoroutineRunner> _coroutines;
    std::unique_ptr<Detail::SceneRegistry> _scenes;
    // Enabled behaviours waiting for Start, then the started ones whose class overrides Update or
    // LateUpdate; a frame pass touches only the behaviours it calls.
    Detail::BehaviourList _startQueue;
    Detail::BehaviourList _updating;
    Detail::BehaviourList _lateUpdating;
    std::vector<MonoBehaviour*> _justStarted;
    std::vector<MonoBehaviour*> _joining;
    uint64_t _nextRegistrationOrder = 1;
    std::vector<Hook> _hooks[FramePhaseCount];
    std::vector<std::pair<FramePhase, Hook>> _hooksAddedWhileRunning;
    int _runningHookPhase = -1;
    FrameWaitQueue _scheduled{*this};
    std::vector<PendingDestroy> _pendingDestroy;
    std::vector<PendingDestroy> _destroyProcessing;
    std::vector<Ptr<Object>> _graveyard;
    RoutineScope _routines;
    int64_t _nextHookId = 1;
    double _realtimeOrigin = 0.0;
    bool _inFrame = false;
    bool _shutDown = false;
    bool _shuttingDown = false;
    bool _realTimeMode = false;
};

} // namespace Engine
