/*
 * Checks the two ways to get a task: Await, completed by a signal's next dispatch, and
 * WaitForCallback, completed by an action handed to a callback. The signal tests also count the
 * listeners, since an awaiting listener has to remove itself when it is dispatched. The callback
 * tests cover completion during the call, after it, never, and a callback that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "utils/awaiting/AwaitableTaskUtils.h"

namespace
{

namespace Awaiting = Vesk::Utils::AwaitableTaskUtils;

TEST(AwaitSignal, CompletesAtTheNextDispatchNotBefore)
{
    Engine::Signal<int> signal;
    signal.Dispatch(1); // before the call: not seen
    Engine::Task<int> task = Awaiting::Await(signal);
    EXPECT_FALSE(task.IsCompleted());
    // Await adds one listener, and the count falls back to 0 once the dispatch below has run.
    EXPECT_EQ(signal.Listener.Load().Count(), 1);

    signal.Dispatch(2);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 2);
    EXPECT_EQ(signal.Listener.Load().Count(), 0);
}

// An empty argument list maps to a task without a value, so only its completion can be checked.
TEST(AwaitSignal, WithoutArgumentsGivesATaskWithoutResult)
{
    Engine::Signal<> signal;
    Engine::Task<> task = Awaiting::Await(signal);
    EXPECT_FALSE(task.IsCompleted());
    signal.Dispatch();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST(AwaitSignal, SeveralArgumentsComeAsATupleInOrder)
{
    Engine::Signal<int, int> pair;
    auto pairTask = Awaiting::Await(pair);
    pair.Dispatch(3, 4);
    EXPECT_EQ(pairTask.Result(), std::make_tuple(3, 4));
    // The first dispatch removed the listener, so this one reaches nobody.
    pair.Dispatch(5, 6); // no listener of that call is left
    EXPECT_EQ(pair.Listener.Load().Count(), 0);

    Engine::Signal<int, std::string, bool, float> four;
    auto fourTask = Awaiting::Await(four);
    four.Dispatch(1, "b", true, 2.5f);
    EXPECT_EQ(fourTask.Result(), std::make_tuple(1, std::string("b"), true, 2.5f));
}

TEST(AwaitSignal, EachCallRemovesOnlyItsOwnListener)
{
    Engine::Signal<int> signal;
    int otherCalls = 0;
    signal.AddListener([&otherCalls](int) { ++otherCalls; });
    auto first = Awaiting::Await(signal);
    auto second = Awaiting::Await(signal);
    EXPECT_EQ(signal.Listener.Load().Count(), 3);

    // Both awaiting listeners remove themselves while this dispatch is still running. Each must
    // still receive 7, and the plain listener must survive, because removal matches only the
    // delegate bound to the same listener object.
    signal.Dispatch(7);
    EXPECT_EQ(first.Result(), 7);
    EXPECT_EQ(second.Result(), 7);
    EXPECT_EQ(signal.Listener.Load().Count(), 1);
    signal.Dispatch(8);
    EXPECT_EQ(otherCalls, 2);
}

TEST(AwaitSignal, ANeverDispatchedSignalLeavesThePendingTaskWithoutLeaks)
{
    // Declared outside the inner scope so that it outlives the signal and the listener the signal
    // owns. The task then stays pending: it is neither completed nor failed.
    Engine::Task<int> task;
    {
        Engine::Signal<int> signal;
        task = Awaiting::Await(signal);
        EXPECT_FALSE(task.IsCompleted());
    }
    EXPECT_FALSE(task.IsCompleted());
}

TEST(WaitForCallback, TheFirstCompletionWins)
{
    // The action runs before WaitForCallback returns, so the task is already complete when the
    // caller gets it. The second call finds it completed and changes nothing.
    auto task = Awaiting::WaitForCallback<int>([](Awaiting::CompletionAction<int> done) {
        done(1);
        done(2);
    });
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 1);
}

TEST(WaitForCallback, CompletesWhenCalledBackLater)
{
    // The stored action holds its own copy of the completion source, so it still completes the
    // task after WaitForCallback has returned.
    Awaiting::CompletionAction<int, std::string> later;
    auto task = Awaiting::WaitForCallback<int, std::string>(
        [&later](Awaiting::CompletionAction<int, std::string> done) { later = done; });
    EXPECT_FALSE(task.IsCompleted());
    later(5, "five");
    later(6, "six");
    EXPECT_EQ(task.Result(), std::make_tuple(5, std::string("five")));

    Awaiting::CompletionAction<> voidLater;
    // No value types are given: the parameter type is not deducible, so Args becomes empty and the
    // action takes no arguments.
    auto voidTask = Awaiting::WaitForCallback([&voidLater](Awaiting::CompletionAction<> done) { voidLater = done; });
    EXPECT_FALSE(voidTask.IsCompleted());
    voidLater();
    voidLater();
    EXPECT_TRUE(voidTask.IsCompletedSuccessfully());
}

TEST(WaitForCallback, ACallbackThatNeverCallsLeavesThePendingTask)
{
    auto task = Awaiting::WaitForCallback<int>([](Awaiting::CompletionAction<int>) {});
    EXPECT_FALSE(task.IsCompleted());
}

TEST(WaitForCallback, AFailureOfTheCallbackReachesTheCaller)
{
    // The exception leaves WaitForCallback itself, so the caller gets no task that could carry the
    // failure.
    EXPECT_THROW(
        Awaiting::WaitForCallback<int>([](Awaiting::CompletionAction<int>) { throw std::runtime_error("no"); }),
        std::runtime_error);
}

} // namespace
