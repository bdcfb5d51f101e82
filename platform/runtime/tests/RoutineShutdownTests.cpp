/*
 * Checks that waiting task coroutines are destroyed, not resumed, when the game quits or its
 * runtime goes away. Probes count destroyed frames and resumed bodies, and the runtime's routine
 * count must drop to zero. The parameterized tests run once for each way of quitting; the last
 * test destroys a runtime without any quit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflection/RebootRegistry.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Tasks.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/LoadRoutineChain.h"

using namespace Engine;

namespace RoutineShutdownTesting
{

using LoadRoutineChain::FrameGuard;
using LoadRoutineChain::Probe;
using LoadRoutineChain::StartUp;

// The platform's part of a soft reboot: a frame, the reboot entries, then the first scene again (held, so
// that the load is still going when the game quits).
Task<> Reboot(const RebootRegistry* reboots, Weak<AsyncOperation>* sceneLoad, Probe* probe)
{
    // A local of the coroutine, so it goes away with the coroutine frame and reports that to the
    // probe even when the body never finishes.
    FrameGuard guard{probe};
    Task<> frame = Tasks::NextFrame();
    co_await frame;
    Task<> entries = reboots->Run();
    co_await entries;
    Ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(0, LoadSceneMode::Single);
    // Set before the first await on the load, so no frame can pass in which the scene might
    // activate.
    load->SetAllowSceneActivation(false);
    *sceneLoad = load;
    co_await load;
    ++probe->Resumed;
}

// How the game quits.
enum class Quit
{
    // Application::Quit: the quit sequence runs at the end of the frame.
    AtTheEndOfTheFrame,
    // Runtime::Shutdown called directly, between frames.
    ShutdownCalled,
};

class RoutineShutdownTest : public EngineFixture, public ::testing::WithParamInterface<Quit>
{
protected:
    void QuitNow()
    {
        if (GetParam() == Quit::ShutdownCalled)
        {
            runtime().Shutdown();
            return;
        }
        // The request takes effect only at the end of a frame, so one has to be run.
        Application::Quit();
        Step(1);
    }
    int RoutinesAlive() { return runtime().Routines()->Count(); }
    bool LoggedUnobserved() { return log().ContainsFragment("Unobserved"); }
};

TEST_P(RoutineShutdownTest, QuittingWhileACycleOfRoutinesWaitsDestroysEveryFrameAndResumesNone)
{
    Probe probe;
    StartUp(&probe).Forget();
    Step(2);
    EXPECT_EQ(RoutinesAlive(), 4);

    QuitNow();
    // Extra frames after the quit give a routine that wrongly survived the chance to resume and be
    // counted.
    Step(3);

    EXPECT_TRUE(runtime().IsShutDown());
    EXPECT_EQ(probe.Destroyed, 4);
    EXPECT_EQ(probe.Resumed, 0);
    EXPECT_EQ(RoutinesAlive(), 0);
    EXPECT_FALSE(LoggedUnobserved());
}

TEST_P(RoutineShutdownTest, QuittingDuringASoftRebootFreesTheRebootAndTheRoutinesItInterrupted)
{
    SceneManager::AddToBuildList("Boot", [](Scene&) {});
    RebootRegistry reboots;
    reboots.ExecuteOnRebootAwaited(0, "RoutineShutdownTest", "WaitAFrame", [] { return Tasks::NextFrame(); });
    Probe loading;
    Probe rebooting;
    StartUp(&loading).Forget();
    Step(1);
    // Weak, so the test itself does not keep the load alive.
    Weak<AsyncOperation> sceneLoad;
    Task<> reboot = Reboot(&reboots, &sceneLoad, &rebooting);
    // Enough frames for the reboot to pass its own wait and the entry's one-frame wait, and to
    // reach the held load.
    Step(4);
    ASSERT_FALSE(sceneLoad.expired()) << "the reboot waits for its scene";
    EXPECT_FALSE(sceneLoad.lock()->isDone());

    QuitNow();
    Step(1);

    EXPECT_EQ(loading.Destroyed, 4);
    EXPECT_EQ(rebooting.Destroyed, 1);
    EXPECT_EQ(loading.Resumed + rebooting.Resumed, 0);
    // A task whose frame was destroyed while waiting stays uncompleted; the quit does not pass for
    // a result.
    EXPECT_FALSE(reboot.IsCompleted());
    EXPECT_EQ(RoutinesAlive(), 0);
    EXPECT_FALSE(LoggedUnobserved());
}

INSTANTIATE_TEST_SUITE_P(Quits, RoutineShutdownTest, ::testing::Values(Quit::AtTheEndOfTheFrame, Quit::ShutdownCalled),
                         [](const ::testing::TestParamInfo<Quit>& paramInfo) {
                             // The test framework accepts only letters, digits and underscores in
                             // these names.
                             return std::string(paramInfo.param == Quit::ShutdownCalled ? "ShutdownCalled"
                                                                                        : "AtTheEndOfTheFrame");
                         });

TEST(RoutineTeardownTest, ARuntimeGoneWithoutAQuitDestroysItsWaitingRoutines)
{
    Runtime::ResetForTests();
    Probe probe;
    {
        Runtime runtime;
        StartUp(&probe).Forget();
        runtime.RunFrames(2);
        // Still zero here, so the four destructions counted below come from the runtime's
        // destructor.
        EXPECT_EQ(probe.Destroyed, 0);
    }
    EXPECT_EQ(probe.Destroyed, 4);
    EXPECT_EQ(probe.Resumed, 0);
    Runtime::ResetForTests();
}

} // namespace RoutineShutdownTesting
