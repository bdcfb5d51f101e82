/*
 * Checks the order, storage and state rules of the callback promise, and the comparison of its
 * entries. Callbacks made by Record append their name to a shared list, so the order of the calls
 * can be compared as a whole. Priorities are often registered out of order on purpose, to tell
 * sorting from mere insertion order.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/callbacks/CallbackPromise.h"

namespace CallbackPromiseTestSupport
{

using namespace Vesk::Utils::Callbacks;

class CallbackPromiseTest : public ::testing::Test
{
protected:
    // The name is captured by value, because the callback runs after the argument is gone; the
    // fixture is captured by pointer and outlives its promise's callbacks.
    Engine::Delegate<void()> Record(const std::string& name)
    {
        return Engine::Delegate<void()>([this, name] { calls.push_back(name); });
    }

    CallbackPromise promise;
    std::vector<std::string> calls;
};

TEST_F(CallbackPromiseTest, RunsLowerPrioritiesFirstAndEqualOnesInRegistrationOrder)
{
    promise.OnFulfilled(Record("500"), 500);
    promise.OnFulfilled(Record("-1000"), CallbackPriority::MaxPriority);
    promise.OnFulfilled(Record("0a"));
    promise.OnFulfilled(Record("0b"), 0);
    // An empty callback is stored like the others but skipped when its turn comes, so it leaves no
    // trace in the calls.
    promise.OnFulfilled(nullptr, 10);
    EXPECT_EQ(promise.State(), CallbackPromiseState::Pending);
    promise.DispatchCallbacks();
    EXPECT_EQ(calls, (std::vector<std::string>{"-1000", "0a", "0b", "500"}));
    EXPECT_EQ(promise.State(), CallbackPromiseState::Fulfilled);
}

TEST_F(CallbackPromiseTest, ACallbackRegisteredOnceFulfilledRunsAtOnceAndIsNotStored)
{
    // Nothing is stored yet, so this dispatch only makes the promise fulfilled.
    promise.DispatchCallbacks();
    promise.OnFulfilled(Record("late"), CallbackPriority::LowPriority);
    promise.OnFulfilled(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    // A second dispatch would run "late" again had it been stored; the count stays at 1.
    promise.DispatchCallbacks();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CallbackPromiseTest, ASecondDispatchRunsTheStoredCallbacksAgainAndClearForgetsThem)
{
    promise.OnFulfilled(Record("a"));
    promise.DispatchCallbacks();
    promise.DispatchCallbacks();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));

    promise.Clear();
    EXPECT_EQ(promise.State(), CallbackPromiseState::Pending);
    promise.OnFulfilled(Record("b"));
    // Still two calls: after Clear the promise is pending again, so "b" waits for the dispatch.
    EXPECT_EQ(calls.size(), 2u);
    promise.DispatchCallbacks();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(CallbackPromiseTest, AFailingCallbackEndsTheWalkAndLeavesThePromisePending)
{
    promise.OnFulfilled(Record("first"), -1);
    promise.OnFulfilled(Engine::Delegate<void()>([] { throw std::runtime_error("boom"); }), 0);
    promise.OnFulfilled(Record("after"), 1);
    // Priority -1 runs, 0 throws and 1 is never reached. The state is set after the walk, so it
    // stays pending.
    EXPECT_THROW(promise.DispatchCallbacks(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(promise.State(), CallbackPromiseState::Pending);
}

TEST_F(CallbackPromiseTest, CallbacksRegisteredDuringADispatchRunInThatDispatchAfterTheOthers)
{
    promise.OnFulfilled(Engine::Delegate<void()>([this] {
                            calls.push_back("registrar");
                            // Both are registered while the pass over "registrar" and "last" is
                            // under way. They wait for the next pass and are sorted there, so -900
                            // runs before 900, yet after "last" at 100.
                            promise.OnFulfilled(Record("added late"), 900);
                            promise.OnFulfilled(Record("added early"), -900);
                        }),
                        0);
    promise.OnFulfilled(Record("last"), 100);
    promise.DispatchCallbacks();
    EXPECT_EQ(calls, (std::vector<std::string>{"registrar", "last", "added early", "added late"}));
}

TEST(CallbackWithPriorityTest, OrdersByPriorityThenByCreation)
{
    // Equal priorities, so only the order of construction separates these two.
    const CallbackWithPriority first(nullptr, 5);
    const CallbackWithPriority second(nullptr, 5);
    const CallbackWithPriority urgent(nullptr, CallbackPriority::HighPriority);
    EXPECT_LT(first.CompareTo(second), 0);
    EXPECT_GT(second.CompareTo(first), 0);
    EXPECT_EQ(first.CompareTo(first), 0);
    EXPECT_LT(urgent.CompareTo(first), 0);
    EXPECT_EQ(urgent.Priority(), -500);
    // An empty box and a boxed int both hold no entry and give -1, while the boxed entry at -500
    // is really compared with 5 and gives 1.
    EXPECT_EQ(first.CompareTo(Engine::Any()), -1);
    EXPECT_EQ(first.CompareTo(Engine::Any(5)), -1);
    EXPECT_GT(first.CompareTo(Engine::Any(urgent)), 0);
}

} // namespace CallbackPromiseTestSupport
