/*
 * Steps a simulated engine frame by frame and checks when delayed actions run: after a number of
 * frames, at the end of a frame, after scaled or real time, or once a predicate turns true. The
 * delayed calls are started on a runner component, so their lifetime hangs on it, and a shared
 * counter records what ran. Null actions must be refused before anything is scheduled, and
 * stopping, deactivating or destroying the runner must cancel what is pending. The last test
 * covers sorting children by a caller's comparison.
 */
#include "core/extensions/MonoBehaviourExtensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/extensions/tests/SceneTestSupport.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace Testing;
using namespace MonoBehaviourExtensions;
using Engine::Ptr;

// GoogleTest builds a new fixture for each test, so the counter starts at 0 and the runner has no
// pending calls. The engine's own SetUp has to come first, since the runner is created in the
// scene it prepares.
class MonoBehaviourExtensionsTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        runner = MakeObject("Runner")->AddComponent<Runner>();
    }

    /// Counts calls of the action it hands out.
    std::function<void()> Counter()
    {
        // The action holds a pointer to the fixture, so it must not run after the test has ended.
        return [this] { ++calls; };
    }

    Ptr<Runner> runner;
    int calls = 0;
};

TEST_F(MonoBehaviourExtensionsTest, InvokeInFramesCountsFramesBeforeRunning)
{
    InvokeInFrames(runner, Counter(), 0);
    EXPECT_EQ(1, calls) << "0 frames runs inside the call";
    InvokeInFrames(runner, Counter(), -3);
    EXPECT_EQ(2, calls);

    calls = 0;
    // With a count of 2 the first step leaves calls at 0 and the second raises it to 1, after
    // which the coroutine is finished.
    Ptr<Engine::Coroutine> routine = InvokeInFrames(runner, Counter(), 2);
    ASSERT_NE(nullptr, routine);
    Step();
    EXPECT_EQ(0, calls);
    Step();
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(routine->IsRunning());
    // Three more frames show that the action runs once and does not repeat.
    Step(3);
    EXPECT_EQ(1, calls);

    InvokeNextFrame(runner, Counter());
    EXPECT_EQ(1, calls);
    Step();
    EXPECT_EQ(2, calls);
}

TEST_F(MonoBehaviourExtensionsTest, EndOfFrameCallsRunAfterTheirFrame)
{
    std::vector<std::string> order;
    auto note = [&order](std::string what) { return [&order, what] { order.push_back(what); }; };
    bool started = false;
    runtime().AddPhaseHook(Engine::FramePhase::Update, [&] {
        // The hook fires in the Update of each of the three frames. Without this guard every frame
        // would schedule two more notes and spoil the expected order.
        if (started)
            return;
        started = true;
        // Both calls are made during the Update of frame 1. The first therefore notes after that
        // frame's render and the second after the render of frame 2, which leaves the third render
        // with nothing behind it.
        InvokeOnEndOfFrame(runner, note("end of frame 1"));
        InvokeNextEndOfFrame(runner, note("end of frame 2"));
    });
    runtime().AddPhaseHook(Engine::FramePhase::Render, [&] { order.push_back("render"); });
    Step(3);
    EXPECT_EQ((std::vector<std::string>{"render", "end of frame 1", "render", "end of frame 2", "render"}), order);
}

TEST_F(MonoBehaviourExtensionsTest, TimedCallsFollowScaledOrRealTime)
{
    Engine::Time::SetTimeScale(0.0f);
    InvokeAfterTime(runner, Counter(), 0.25f);
    // Adding 10 here and 1 in the scaled call lets a single total tell which of the two has run.
    InvokeAfterTimeRealtime(runner, [this] { calls += 10; }, 0.25f);
    StepSeconds(0.2);
    EXPECT_EQ(0, calls);
    // Real time now stands at 0.2 + 0.1 = 0.3 seconds, past the delay of 0.25, while a time scale
    // of 0 has kept game time from advancing.
    StepSeconds(0.1);
    EXPECT_EQ(10, calls) << "real time has passed, game time stands still";
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(11, calls);
}

TEST_F(MonoBehaviourExtensionsTest, InvokeWhenWaitsForThePredicate)
{
    bool ready = false;
    InvokeWhen(runner, [&ready] { return ready; }, Counter());
    Step(3);
    EXPECT_EQ(0, calls);
    ready = true;
    Step();
    EXPECT_EQ(1, calls);
    Step();
    EXPECT_EQ(1, calls);
}

TEST_F(MonoBehaviourExtensionsTest, ANullActionIsRefusedBeforeAnythingStarts)
{
    using Invoke = std::function<Ptr<Engine::Coroutine>()>;
    // Zero frames and a predicate that is true at once would run the action within or right after
    // the call, so these entries show that the null check comes before any scheduling.
    const std::vector<Invoke> invokes = {
        [this] { return InvokeAfterTime(runner, nullptr, 1.0f); },
        [this] { return InvokeAfterTimeRealtime(runner, nullptr, 1.0f); },
        [this] { return InvokeInFrames(runner, nullptr, 0); },
        [this] { return InvokeNextFrame(runner, nullptr); },
        [this] { return InvokeOnEndOfFrame(runner, nullptr); },
        [this] { return InvokeNextEndOfFrame(runner, nullptr); },
        [this] { return InvokeWhen(runner, [] { return true; }, nullptr); },
    };
    for (const Invoke& invoke : invokes)
    {
        try
        {
            invoke();
            ADD_FAILURE() << "no exception";
        }
        catch (const Engine::ArgumentNullException& error)
        {
            EXPECT_EQ("Value cannot be null.", error.Message());
        }
    }
    EXPECT_EQ(0, runner->runningCoroutineCount());
}

TEST_F(MonoBehaviourExtensionsTest, StoppingDeactivatingOrDestroyingEndsTheCall)
{
    // This call is cancelled by its handle, the next one by deactivating the object. Both were due
    // after one frame, so two steps would have revealed either.
    Ptr<Engine::Coroutine> stopped = InvokeInFrames(runner, Counter(), 1);
    runner->StopCoroutine(stopped);
    InvokeInFrames(runner, Counter(), 1);
    runner->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(0, calls);

    runner->gameObject()->SetActive(true);
    InvokeInFrames(runner, Counter(), 1);
    Engine::DestroyImmediate(runner);
    Step(2);
    EXPECT_EQ(0, calls);
}

TEST_F(MonoBehaviourExtensionsTest, SortChildrenAssignsSiblingIndicesInSortedOrder)
{
    auto parent = MakeObject("Parent");
    for (const char* name : {"c", "a", "d", "b"})
        MakeObject(name, parent);
    auto byName = [](const Ptr<Engine::Transform>& a, const Ptr<Engine::Transform>& b) {
        return a->Name().compare(b->Name());
    };
    SortChildren(parent->transform(), byName);
    std::vector<std::string> names;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        names.push_back(parent->transform()->GetChild(i)->Name());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d"}), names);

    // A comparison that is no order at all still leaves every child in place exactly once.
    for (int i = 0; i < 40; ++i)
        MakeObject("x" + std::to_string(i), parent);
    // Returning -1 for every pair claims both a < b and b < a, which std::sort does not tolerate.
    // The 4 named children and 40 new ones must still add up to 44.
    SortChildren(parent->transform(), [](const auto&, const auto&) { return -1; });
    EXPECT_EQ(44, parent->transform()->childCount());
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
