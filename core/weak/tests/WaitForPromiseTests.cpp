/*
 * Checks that a wait built on a promise reports waiting while the promise is pending and stops
 * once it is fulfilled or failed. The plain tests read keepWaiting() directly, around a Dispatch
 * or ReportFail. The frame tests go through the engine instead: the fixture creates a Host object,
 * a coroutine or a task waits and notes the frame number in it, and Step drives the frames. The
 * promise is settled between two Step calls, so the noted frame tells how soon the waiter noticed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "core/weak/WaitForPromise.h"
#include "core/weak/WeakPromise.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Promise.h"
#include "platform/tasks/Tasks.h"
#include "platform/testing/EngineFixture.h"

using ::testing::ElementsAre;
using Vesk::Core::External::promise::WaitForPromise;
using Vesk::Core::Pomises::WeakPromise;

namespace
{

std::exception_ptr Error() { return std::make_exception_ptr(std::runtime_error("boom")); }

TEST(WaitForPromiseTest, KeepsWaitingUntilThePromiseSettlesEitherWay)
{
    struct Case
    {
        const char* name;
        void (*settle)(WeakPromise<int>&);
    };
    const Case cases[] = {
        {"dispatched", [](WeakPromise<int>& p) { p.Dispatch(5); }},
        {"failed", [](WeakPromise<int>& p) { p.ReportFail(Error()); }},
    };
    for (const Case& c : cases)
    {
        auto promise = Engine::MakeObject<WeakPromise<int>>();
        WaitForPromise wait(*promise);
        EXPECT_TRUE(wait.keepWaiting()) << c.name;
        // Asked twice, because a first read must not end the wait by itself.
        EXPECT_TRUE(wait.keepWaiting()) << c.name;
        c.settle(*promise);
        EXPECT_FALSE(wait.keepWaiting()) << c.name;
    }
}

TEST(WaitForPromiseTest, IsDoneAtOnceOnASettledPromise)
{
    auto fulfilled = Engine::MakeObject<WeakPromise<>>();
    fulfilled->Dispatch();
    auto failed = Engine::MakeObject<WeakPromise<int>>();
    failed->ReportFail(Error());
    EXPECT_FALSE(WaitForPromise(*fulfilled).keepWaiting());
    EXPECT_FALSE(WaitForPromise(*failed).keepWaiting());
}

TEST(WaitForPromiseTest, WaitsForTheLibraryPromiseToo)
{
    auto promise = Engine::MakeObject<Engine::Promise<int>>();
    auto wait = std::make_shared<WaitForPromise>(*promise);
    EXPECT_TRUE(wait->keepWaiting());
    promise->Dispatch(1);
    EXPECT_FALSE(wait->keepWaiting());
}

TEST(WaitForPromiseTest, ADroppedWaitIsNotCalledBackAndNotKeptAlive)
{
    auto promise = Engine::MakeObject<WeakPromise<int>>();
    auto wait = std::make_shared<WaitForPromise>(*promise);
    std::weak_ptr<WaitForPromise> watch = wait;
    // The last owner goes while the promise is still pending, so an expired `watch` proves that
    // the promise holds no strong reference to the wait.
    wait.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_NO_THROW(promise->Dispatch(5));
}

/// Hosts the routines and notes what they do.
class Host : public Engine::MonoBehaviour
{
public:
    std::vector<std::string> notes;
};

// The routine takes its own share of the wait, which therefore outlives the caller's temporary
// shared_ptr for as long as the routine is suspended.
Engine::IEnumerator WaitInRoutine(Host* host, std::shared_ptr<WaitForPromise> wait)
{
    co_yield wait;
    host->notes.push_back("resumed at " + std::to_string(Engine::Time::frameCount()));
}

// The task counterpart of WaitInRoutine: WaitUntil wants a predicate that turns true at the end,
// so it gets the negated keepWaiting().
Engine::Task<> WaitInTask(Host* host, std::shared_ptr<WaitForPromise> wait)
{
    // Built outside the co_await expression: GCC 12 destroys a lambda temporary there twice.
    std::function<bool()> settled = [wait] { return !wait->keepWaiting(); };
    Engine::Task<> waiting = Engine::Tasks::WaitUntil(std::move(settled));
    co_await waiting;
    host->notes.push_back("task resumed at " + std::to_string(Engine::Time::frameCount()));
}

class WaitForPromiseFrameTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }

    Engine::Ptr<Host> host;
    Engine::Ptr<WeakPromise<int>> promise = Engine::MakeObject<WeakPromise<int>>();
};

TEST_F(WaitForPromiseFrameTest, ARoutineResumesInTheFirstFrameAfterThePromiseSettles)
{
    host->StartCoroutine(WaitInRoutine(host.get(), std::make_shared<WaitForPromise>(*promise)));
    Step(3);
    EXPECT_TRUE(host->notes.empty());
    promise->Dispatch(5);
    Step(2);
    // Frames 1 to 3 pass while the promise is pending and it settles before frame 4, so 4 is the
    // first frame that can see it. The second step after it would show a repeated resumption as an
    // extra note.
    EXPECT_THAT(host->notes, ElementsAre("resumed at 4"));
}

TEST_F(WaitForPromiseFrameTest, ATaskResumesInTheFirstFrameAfterThePromiseFails)
{
    Engine::Task<> task = WaitInTask(host.get(), std::make_shared<WaitForPromise>(*promise));
    Step(3);
    EXPECT_FALSE(task.IsCompleted());
    promise->ReportFail(Error());
    Step(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_THAT(host->notes, ElementsAre("task resumed at 4"));
}

} // namespace
