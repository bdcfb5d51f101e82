/*
 * Exercises a signal whose listeners run in ascending priority until one returns true, which makes
 * Dispatch return true and keeps the later listeners and the base listeners from running. The
 * fixture's callbacks append their tag to a shared list and its base listener bumps a counter, so
 * a test reads order and reach from those two after dispatching. Further tests cover duplicate
 * priorities and callbacks, changes made during a dispatch, and a callback that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/signals/ConsumableSignal.h"

using Vesk::Utils::Signals::ConsumableSignal;

namespace
{

using Calls = std::vector<int>;

class ConsumableSignalTest : public ::testing::Test
{
protected:
    // A callback at `priority` that records its call and answers `consumes`.
    ConsumableSignal::Callback Recording(int tag, const bool& consumes)
    {
        // The answer is held by reference and read at call time, so the bool passed in must
        // outlive every dispatch that reaches this callback.
        return ConsumableSignal::Callback([this, tag, &consumes] {
            calls.push_back(tag);
            return consumes;
        });
    }

    void AddBaseListener()
    {
        signal.AddListener(
            Engine::BaseSignalListener([this](Engine::IBaseSignal&, const std::vector<Engine::Any>&) { ++baseCalls; }));
    }

    ConsumableSignal signal;
    Calls calls;
    int baseCalls = 0;
};

TEST_F(ConsumableSignalTest, ListenersRunByPriorityUntilOneConsumes)
{
    struct Row
    {
        const char* name;
        int consumer; // priority of the consuming listener, -1 for none
        Calls expectedCalls;
        bool expectedResult;
        int expectedBaseCalls;
    };
    const Row rows[] = {
        {"nobody consumes", -1, {0, 5, 10}, false, 1},
        {"the middle one consumes", 5, {0, 5}, true, 0},
        {"the first one consumes", 0, {0}, true, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ConsumableSignal local;
        calls.clear();
        baseCalls = 0;
        // Named statics are needed because the callbacks keep a reference: the conditional below
        // picks one of these two objects, where a literal would leave a dangling temporary.
        static const bool yes = true, no = false;
        // Added out of order so that the expected order can only come from sorting. With consumer
        // 5, the listener at 0 answers false, 5 answers true, and 10 is not reached.
        for (int priority : {10, 0, 5})
            local.AddListener(Recording(priority, priority == row.consumer ? yes : no), priority);
        local.AddListener(
            Engine::BaseSignalListener([this](Engine::IBaseSignal&, const std::vector<Engine::Any>&) { ++baseCalls; }));

        EXPECT_EQ(local.Dispatch(), row.expectedResult);
        EXPECT_EQ(calls, row.expectedCalls);
        EXPECT_EQ(baseCalls, row.expectedBaseCalls);
    }
}

TEST_F(ConsumableSignalTest, WithoutListenersTheBaseListenersRunAndNothingIsConsumed)
{
    AddBaseListener();
    EXPECT_FALSE(signal.Dispatch());
    EXPECT_EQ(baseCalls, 1);
}

TEST_F(ConsumableSignalTest, PrioritiesAndCallbacksAreUniqueAndRemovalMovesACallback)
{
    const bool no = false;
    ConsumableSignal::Callback first = Recording(1, no);
    ConsumableSignal::Callback second = Recording(2, no);
    signal.AddListener(first, 5);
    signal.AddListener(second, 5); // priority taken: refused
    signal.AddListener(first, 1);  // already present: keeps priority 5
    signal.AddListener(second, 7);
    ASSERT_EQ(signal.Listeners().size(), 2u);
    EXPECT_EQ(signal.Listeners()[0].Priority, 5);

    // Removal frees the callback for a new priority: re-added at 9 it now runs behind the second
    // one at 7, which gives 2, 1.
    signal.RemoveListener(first);
    signal.AddListener(first, 9);
    signal.Dispatch();

    EXPECT_EQ(calls, (Calls{2, 1}));
}

TEST_F(ConsumableSignalTest, ChangesDuringDispatchApplyFromTheNextDispatch)
{
    const bool no = false;
    ConsumableSignal::Callback later = Recording(20, no);
    ConsumableSignal::Callback added = Recording(30, no);
    bool change = true;
    signal.AddListener(ConsumableSignal::Callback([&] {
                           calls.push_back(10);
                           if (change)
                           {
                               signal.RemoveListener(later);
                               signal.AddListener(added, 30);
                           }
                           change = false;
                           return false;
                       }),
                       10);
    signal.AddListener(later, 20);
    AddBaseListener();

    EXPECT_FALSE(signal.Dispatch());
    // The removed listener at 20 still runs and the one added at 30 does not, as the dispatch
    // under way keeps the listeners it began with.
    EXPECT_EQ(calls, (Calls{10, 20}));
    EXPECT_EQ(baseCalls, 1);

    calls.clear();
    signal.Dispatch();
    EXPECT_EQ(calls, (Calls{10, 30}));
}

TEST_F(ConsumableSignalTest, ThrowingCallbackEndsTheDispatchBeforeTheBaseListeners)
{
    const bool no = false;
    signal.AddListener(ConsumableSignal::Callback([]() -> bool { throw std::runtime_error("boom"); }), 0);
    signal.AddListener(Recording(1, no), 1);
    AddBaseListener();

    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(baseCalls, 0);

    // This drops the base listener along with the throwing callback, so the next dispatch neither
    // throws nor raises the base count.
    signal.RemoveAllListeners();
    EXPECT_FALSE(signal.Dispatch());
    EXPECT_EQ(baseCalls, 0);
}

} // namespace
