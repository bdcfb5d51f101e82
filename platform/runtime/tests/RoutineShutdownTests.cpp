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

using namespace Engine;

namespace RoutineShutdownTesting
{

// What the routines of a test did: frames destroyed, and bodies that went on past their last wait.
struct Probe
{
    int Destroyed = 0;
    int Resumed = 0;
};

// Counts the destruction of the coroutine frame holding it.
struct FrameGuard
{
    Probe* Owner;
    ~FrameGuard() { ++Owner->Destroyed; }
};

// A load item as the loader has them: others wait for Done, and the routine loading it keeps it alive.
struct Item
{
    TaskCompletionSource<> Done;
    std::vector<std::shared_ptr<Item>> Dependencies;
};

bool NeverTrue() { return false; }

Task<> LoadItem(std::shared_ptr<Item> item, Probe* probe)
{
    FrameGuard guard{probe};
    std::vector<Task<>> dependencies;
    for (const std::shared_ptr<Item>& dependency : item->Dependencies)
        dependencies.push_back(dependency->Done.Task());
    Task<> dependenciesDone = Tasks::WhenAll(std::move(dependencies));
    co_await dependenciesDone;
    std::function<bool()> never = NeverTrue;
    Task<> content = Tasks::WaitUntil(never);
    co_await content;
    ++probe->Resumed;
    item->Done.TrySetResult();
}

Task<> LoadAll(std::vector<std::shared_ptr<Item>> items, Probe* probe)
{
    FrameGuard guard{probe};
    std::vector<Task<>> loads;
    for (const std::shared_ptr<Item>& item : items)
        loads.push_back(LoadItem(item, probe));
    Task<> loaded = Tasks::WhenAll(std::move(loads));
    co_await loaded;
    ++probe->Resumed;
}

// Four frames waiting on each other the way the game's start-up does while its loader loads: this one,
// LoadAll, and an item routine for each of two items, the second depending on the first.
Task<> StartUp(Probe* probe)
{
    FrameGuard guard{probe};
    auto first = std::make_shared<Item>();
    auto second = std::make_shared<Item>();
    second->Dependencies.push_back(first);
    Task<> load = LoadAll({first, second}, probe);
    co_await load;
    ++probe->Resumed;
}

// The platform's part of a soft reboot: a frame, the reboot entries, then the first scene again (held, so
// that the load is still going when the game quits).
Task<> Reboot(const RebootRegistry* reboots, Weak<AsyncOperation>* sceneLoad, Probe* probe)
{
    FrameGuard guard{probe};
    Task<> frame = Tasks::NextFrame();
    co_await frame;
    Task<> entries = reboots->Run();
    co_await entries;
    Ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(0, LoadSceneMode::Single);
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
    Weak<AsyncOperation> sceneLoad;
    Task<> reboot = Reboot(&reboots, &sceneLoad, &rebooting);
    Step(4);
    ASSERT_FALSE(sceneLoad.expired()) << "the reboot waits for its scene";
    EXPECT_FALSE(sceneLoad.lock()->isDone());

    QuitNow();
    Step(1);

    EXPECT_EQ(loading.Destroyed, 4);
    EXPECT_EQ(rebooting.Destroyed, 1);
    EXPECT_EQ(loading.Resumed + rebooting.Resumed, 0);
    EXPECT_FALSE(reboot.IsCompleted());
    EXPECT_EQ(RoutinesAlive(), 0);
    EXPECT_FALSE(LoggedUnobserved());
}

INSTANTIATE_TEST_SUITE_P(Quits, RoutineShutdownTest, ::testing::Values(Quit::AtTheEndOfTheFrame, Quit::ShutdownCalled),
                         [](const ::testing::TestParamInfo<Quit>& info) {
                             return std::string(info.param == Quit::ShutdownCalled ? "ShutdownCalled"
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
        EXPECT_EQ(probe.Destroyed, 0);
    }
    EXPECT_EQ(probe.Destroyed, 4);
    EXPECT_EQ(probe.Resumed, 0);
    Runtime::ResetForTests();
}

} // namespace RoutineShutdownTesting
