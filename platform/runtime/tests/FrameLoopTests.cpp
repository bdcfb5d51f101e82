/*
 * Drives the engine runtime frame by frame and checks what ran, in which order and at what game
 * time. Hooks, component callbacks, routines and tasks add labels to one shared list, which the
 * fixture empties before a test starts; where order matters, the whole list is compared, so an
 * extra or missing label fails too. Other tests count with locals or pass in their own notes. The
 * tests outside the fixture build their own Runtime, because a second one cannot be constructed
 * while another exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Tasks.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

// The list is static so that static coroutines and hooks without captures can reach it. It
// outlives a single test, which is why SetUp has to clear it.
std::vector<std::string>& Order()
{
    static std::vector<std::string> order;
    return order;
}

class PhaseProbe : public MonoBehaviour
{
protected:
    void Start() override { Order().push_back("Start"); }
    // Two new routines start in every frame. A frame therefore shows the end-of-frame routine it
    // started itself, but the next-frame routine that the previous frame started.
    void Update() override
    {
        Order().push_back("Update");
        StartCoroutine(AtEndOfFrame());
        StartCoroutine(NextFrame());
    }
    void LateUpdate() override { Order().push_back("LateUpdate"); }

private:
    static IEnumerator AtEndOfFrame()
    {
        co_yield WaitForEndOfFrame();
        Order().push_back("routine end of frame");
    }
    static IEnumerator NextFrame()
    {
        co_yield nullptr;
        Order().push_back("routine next frame");
    }
};

// A task body runs at the call up to its first co_await, so the wait is already registered when
// the caller gets the task back.
Task<> AwaitNextFrame()
{
    co_await Tasks::NextFrame();
    Order().push_back("task next frame");
}

Task<> AwaitEndOfFrame()
{
    co_await Tasks::WaitForEndOfFrame();
    Order().push_back("task end of frame");
}

class FrameLoopTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Cleared after the base set-up, so labels left by an earlier test cannot appear in this
        // one.
        Order().clear();
    }

    void HookAll()
    {
        const std::pair<FramePhase, const char*> phases[] = {{FramePhase::FixedUpdate, "fixed"},
                                                             {FramePhase::Update, "update hook"},
                                                             {FramePhase::Tweens, "tweens"},
                                                             {FramePhase::LateUpdate, "late hook"},
                                                             {FramePhase::Canvases, "canvases"},
                                                             {FramePhase::Render, "render"},
                                                             {FramePhase::EndOfFrame, "end of frame hook"}};
        // The hooks run long after this loop ends, so each lambda owns a copy of its label.
        for (auto [phase, name] : phases)
            runtime().AddPhaseHook(phase, [name = std::string(name)] { Order().push_back(name); });
    }
};

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInTheDocumentedOrder)
{
    SetFrameDelta(0.02f);
    HookAll();
    GameObject::Create("Probe")->AddComponent<PhaseProbe>();
    Step(1); // the probe's next-frame routine from this frame resumes in the next
    // Drops the labels of the warm-up frame, among them Start, so that only the second frame is
    // compared.
    Order().clear();
    // Both tasks begin between frames, so both of their waits end within the single measured
    // frame.
    Task<> nextFrame = AwaitNextFrame();
    Task<> endOfFrame = AwaitEndOfFrame();

    Step(1);

    // Component callbacks come before the hook of their phase, and resumed tasks before resumed
    // routines after Update. At the end of the frame it is the other way round: routine, then
    // task, then hook.
    EXPECT_THAT(Order(), ElementsAre("fixed", "Update", "update hook", "task next frame", "routine next frame",
                                     "tweens", "LateUpdate", "late hook", "canvases", "render", "routine end of frame",
                                     "task end of frame", "end of frame hook"));
    EXPECT_TRUE(nextFrame.IsCompletedSuccessfully());
    EXPECT_TRUE(endOfFrame.IsCompletedSuccessfully());
    Step(1); // let this frame's routines finish
}

TEST_F(FrameLoopTest, TaskFrameWaitsRunOnTheRuntime)
{
    // The task waits below count frames and time only if the fixture's runtime is the current
    // scheduler, so nothing after this is meaningful when it is not.
    ASSERT_EQ(CurrentFrameScheduler(), &runtime());
    Task<> threeFrames = Tasks::DelayFrame(3);
    Task<> halfSecond = Tasks::Delay(0.5);
    Step(2);
    EXPECT_FALSE(threeFrames.IsCompleted());
    Step(1);
    EXPECT_TRUE(threeFrames.IsCompletedSuccessfully());
    EXPECT_FALSE(halfSecond.IsCompleted());
    // Brings the total to 2 + 1 + 29 = 32 frames, by which time the half second of game time has
    // passed.
    Step(29);
    EXPECT_TRUE(halfSecond.IsCompletedSuccessfully());
    // Finished waits must leave the schedule, or they would pile up over a long run.
    EXPECT_EQ(runtime().PendingScheduledCount(), 0);
}

TEST_F(FrameLoopTest, HookRemovedDuringItsPhaseDoesNotRunLaterInThatPass)
{
    // Declared before the first hook because that hook captures it by reference; it gets its value
    // only when the second hook is registered, which is still before the frame runs.
    PhaseHookHandle second;
    runtime().AddPhaseHook(FramePhase::Update, [&] {
        Order().push_back("first");
        runtime().RemovePhaseHook(second);
        // A hook added during a pass waits for a later pass, so "added" must not show up in this
        // frame's list.
        runtime().AddPhaseHook(FramePhase::Update, [] { Order().push_back("added"); });
    });
    second = runtime().AddPhaseHook(FramePhase::Update, [] { Order().push_back("second"); });
    // The order value -1 puts this hook ahead of the two with the default value, although it is
    // registered last.
    runtime().AddPhaseHook(FramePhase::Update, [] { Order().push_back("early"); }, -1);

    Step(1);
    EXPECT_THAT(Order(), ElementsAre("early", "first"));
    // The handle was already used up inside the frame, so a second removal finds nothing and
    // answers false.
    EXPECT_FALSE(runtime().RemovePhaseHook(second));
}

TEST_F(FrameLoopTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn)
{
    runtime().AddPhaseHook(FramePhase::Render, [] { throw InvalidOperationException("hook failed"); });
    // Registered after the throwing hook in the same phase, so its label proves that the exception
    // ended only the hook that threw.
    runtime().AddPhaseHook(FramePhase::Render, [] { Order().push_back("after"); });
    Step(1);
    EXPECT_THAT(Order(), ElementsAre("after"));
    EXPECT_EQ(log().Count(LogLevel::Exception, "InvalidOperationException: hook failed"), 1);
}

TEST_F(FrameLoopTest, FixedStepsCatchUpWithGameTime)
{
    int steps = 0;
    runtime().AddPhaseHook(FramePhase::FixedUpdate, [&] { ++steps; });
    // Quarters and eighths are exact in binary floating point, so no rounding can add or lose a
    // fixed step.
    Time::SetFixedDeltaTime(0.25f);
    SetFrameDelta(0.5f);
    Step(2);
    // Each frame of 0.5 s holds two fixed steps of 0.25 s, so two frames give 4.
    EXPECT_EQ(steps, 4);
    SetFrameDelta(0.125f);
    Step(2);
    // One frame of 0.125 s is too short for a step. The remainder is carried over, and the second
    // frame completes 0.25 s, giving the fifth step.
    EXPECT_EQ(steps, 5);
}

TEST_F(FrameLoopTest, TimeAdvancesByTheFixedDeltaAndScale)
{
    SetFrameDelta(0.25f);
    Step(2);
    Time::SetTimeScale(0.5f);
    Step(2);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    // Scaled time is 2 x 0.25 + 2 x 0.25 x 0.5 = 0.75, while unscaled time is 4 x 0.25 = 1.0. The
    // new scale affects only the frames after it was set.
    EXPECT_FLOAT_EQ(Time::time(), 0.75f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_EQ(clock().MonotonicMilliseconds(), 1000);
}

TEST_F(FrameLoopTest, RunUntilQuitStopsWhenTheApplicationQuits)
{
    runtime().AddPhaseHook(FramePhase::Update, [] {
        if (Time::frameCount() == 5)
            Application::Quit();
    });
    // The frame that asks to quit still counts, so the answer is 5 and not 4, far below the limit
    // of 100.
    EXPECT_EQ(runtime().RunUntilQuit(100), 5);
    EXPECT_FALSE(Application::isPlaying());
}

TEST_F(FrameLoopTest, RunUntilQuitStopsAtTheFrameLimit)
{
    EXPECT_EQ(runtime().RunUntilQuit(7), 7);
    EXPECT_TRUE(Application::isPlaying());
}

// The task keeps only the pointer, so the vector must outlive it.
Task<> LoadAndReport(std::vector<std::string>* notes)
{
    Ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync("Arena", LoadSceneMode::Additive);
    notes->push_back("requested in frame " + std::to_string(Time::frameCount()));
    // The awaiter resumes this body from inside the completing call, so the next note carries the
    // number of the frame in which the load finished.
    co_await operation;
    notes->push_back("loaded in frame " + std::to_string(Time::frameCount()));
}

TEST_F(FrameLoopTest, AsyncSceneLoadCanBeAwaitedFromATask)
{
    SceneManager::AddToBuildList("Arena", [](Scene&) { GameObject::Create("Arena Root"); });
    std::vector<std::string> notes;
    Step(1);
    Task<> load = LoadAndReport(&notes);
    // Even a scene with a trivial builder does not finish in the requesting call; it takes a later
    // frame.
    EXPECT_FALSE(load.IsCompleted());
    Step(1);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_THAT(notes, ElementsAre("requested in frame 1", "loaded in frame 2"));
    EXPECT_TRUE(SceneManager::GetSceneByName("Arena").isLoaded());
}

TEST_F(FrameLoopTest, MainThreadIsTheRuntimesThread)
{
    EXPECT_TRUE(Runtime::IsMainThread());
    // Starts as true so that the test passes only if the other thread really wrote false. The join
    // makes the read that follows free of a race.
    bool otherThread = true;
    std::thread([&] { otherThread = Runtime::IsMainThread(); }).join();
    EXPECT_FALSE(otherThread);
}

Task<> NextFrameThenEndOfFrame(std::vector<std::string>* notes)
{
    co_await Tasks::NextFrame();
    co_await Tasks::WaitForEndOfFrame();
    notes->push_back("end of frame " + std::to_string(Time::frameCount()));
}

Task<> EndOfFrameThenNote(std::vector<std::string>* notes)
{
    co_await Tasks::WaitForEndOfFrame();
    notes->push_back("end of frame " + std::to_string(Time::frameCount()));
}

TEST_F(FrameLoopTest, TaskEndOfFrameWaitBegunDuringAFrameEndsThatFrame)
{
    // Begun before the frame's end-of-frame step (from a resumed wait, from an update hook): that frame.
    // Begun between frames or inside the end-of-frame step itself: the next frame's end.
    std::vector<std::string> notes;
    Step(1);
    // Begun after frame 1. The first wait resumes during frame 2, before that frame's end-of-frame
    // step, so the second wait still ends in frame 2.
    Task<> fromResumedWait = NextFrameThenEndOfFrame(&notes);
    Step(1);
    EXPECT_TRUE(fromResumedWait.IsCompletedSuccessfully());

    std::vector<Task<>> fromHooks;
    PhaseHookHandle update =
        runtime().AddPhaseHook(FramePhase::Update, [&] { fromHooks.push_back(EndOfFrameThenNote(&notes)); });
    PhaseHookHandle endOfFrame =
        runtime().AddPhaseHook(FramePhase::EndOfFrame, [&] { fromHooks.push_back(EndOfFrameThenNote(&notes)); });
    // In frame 3 the update hook's task ends in the same frame, but the one begun by the
    // end-of-frame hook has to wait for frame 4.
    Step(1);
    // Both hooks must go before the next step, or frame 4 would start further tasks and add notes.
    runtime().RemovePhaseHook(update);
    runtime().RemovePhaseHook(endOfFrame);
    Step(1);
    EXPECT_THAT(notes, ElementsAre("end of frame 2", "end of frame 3", "end of frame 4"));
    for (const Task<>& task : fromHooks)
        EXPECT_TRUE(task.IsCompletedSuccessfully());
}

class QuitsFromItsRoutine : public MonoBehaviour
{
public:
    // Must be set before QuitLater is resumed, since the routine uses it without a check.
    Runtime* engine = nullptr;
    int frames = 0;

    IEnumerator QuitLater()
    {
        co_yield nullptr;
        // Shuts down while this body is itself running. A coroutine frame may be destroyed only
        // while suspended, so this one has to survive until the next yield.
        engine->Shutdown();
        co_yield nullptr;
        ++frames; // never reached: the quit ended the routine
    }
    // Never ends by itself, so it can leave the runner only by being stopped or torn down.
    static IEnumerator Loop(int* counter)
    {
        while (true)
        {
            ++*counter;
            co_yield nullptr;
        }
    }
};

TEST_F(FrameLoopTest, ShutdownFromInsideARunningRoutineEndsEveryRoutineCleanly)
{
    int counter = 0;
    std::vector<Ptr<QuitsFromItsRoutine>> behaviours;
    for (int index = 0; index < 8; ++index)
    {
        auto behaviour = GameObject::Create("Quitter " + std::to_string(index))->AddComponent<QuitsFromItsRoutine>();
        behaviour->engine = &runtime();
        behaviours.push_back(behaviour);
        behaviour->StartCoroutine(QuitsFromItsRoutine::Loop(&counter));
        // The quitting routine sits in the middle: other routines come before and after it, both
        // on its own behaviour and in the whole set of 8 x 2 + 1 = 17. The shutdown thus hits a
        // pass with work still ahead.
        if (index == 3)
            behaviour->StartCoroutine(behaviour->QuitLater());
        behaviour->StartCoroutine(QuitsFromItsRoutine::Loop(&counter));
    }
    // Goes on stepping past the quit, so a routine left behind would get the chance to run.
    Step(3);
    EXPECT_TRUE(runtime().IsShutDown());
    EXPECT_EQ(runtime().RunningCoroutineCount(), 0);
    for (const Ptr<QuitsFromItsRoutine>& behaviour : behaviours)
    {
        EXPECT_EQ(behaviour->runningCoroutineCount(), 0);
        EXPECT_EQ(behaviour->frames, 0);
    }
}

TEST(RuntimeTest, OnlyOneRuntimeRunsAtATime)
{
    Runtime first;
    EXPECT_EQ(Runtime::Current(), &first);
    // The failed construction must leave the first runtime in place as the current one.
    EXPECT_THROW(Runtime second, InvalidOperationException);
}

} // namespace

namespace
{

// Records whether OnDestroy ran, in a field that can still be read through a held pointer after
// the runtime is gone.
class Forever : public MonoBehaviour
{
public:
    bool destroyedCalled = false;

    static IEnumerator Loop()
    {
        while (true)
            co_yield nullptr;
    }

protected:
    void OnDestroy() override { destroyedCalled = true; }
};

TEST(RuntimeTest, TearDownReleasesEverythingWithoutCallingComponents)
{
    // Declared outside the inner scope so that these references outlive the runtime and can be
    // asked about their state afterwards.
    Ptr<GameObject> object;
    Ptr<Forever> behaviour;
    Ptr<Coroutine> routine;
    {
        Runtime runtime;
        SceneManager::CreateScene("Temp");
        object = GameObject::Create("Survivor");
        behaviour = object->AddComponent<Forever>();
        routine = behaviour->StartCoroutine(Forever::Loop());
        runtime.RunFrames(2);
    }
    EXPECT_EQ(Runtime::Current(), nullptr);
    EXPECT_EQ(CurrentFrameScheduler(), nullptr);
    // The held pointer keeps the memory valid, yet the object no longer counts as alive.
    EXPECT_FALSE(object->IsAlive());
    EXPECT_FALSE(behaviour->IsAlive());
    EXPECT_FALSE(behaviour->destroyedCalled);
    EXPECT_FALSE(routine->IsRunning());
    Runtime::ResetForTests();
}

} // namespace
