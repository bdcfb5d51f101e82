// Dispatches must not allocate: this test binary counts every allocation made through
// operator new (platform/testing/AllocationCounter).

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/signals/SafeSignal.h"
#include "core/weak/WeakEvent.h"
#include "platform/signals/Signal.h"
#include "platform/testing/AllocationCounter.h"

namespace DispatchAllocationTests
{

using Vesk::Core::Events::WeakEvent;
using Vesk::Utils::Signals::SafeSignal;

class Counter : public Engine::Object
{
public:
    void OnValue(int value) { total += value; }
    void OnNothing() { ++total; }
    long total = 0;
};

// Allocations made by `dispatch`, called after one warm-up call.
long AllocationsOf(const std::function<void()>& dispatch)
{
    // The warm-up call lets containers grow to their working size, so the count covers only the
    // steady state. With the ten rounds below, `dispatch` runs eleven times in all, which matters
    // to callers that check totals.
    dispatch();
    // Read after the caller has already built the std::function, so storage taken for that wrapper
    // is not counted against the dispatches.
    const long before = Engine::AllocationCounter::Count();
    for (int round = 0; round < 10; ++round)
        dispatch();
    return Engine::AllocationCounter::Count() - before;
}

// The test parameter is the number of listeners, so each test repeats with 1, 10 and 100 of them.
class DispatchAllocationTest : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        for (int index = 0; index < GetParam(); ++index)
            counters.push_back(Engine::MakeObject<Counter>());
    }

    // Holds the counters for the whole test, which the weakly bound listeners rely on to still
    // find their target.
    std::vector<Engine::Ptr<Counter>> counters;
};

INSTANTIATE_TEST_SUITE_P(Listeners, DispatchAllocationTest, testing::Values(1, 10, 100));

TEST_P(DispatchAllocationTest, SignalDispatchesAllocateNothing)
{
    using Callback = Engine::Signal<int>::Callback;
    Engine::Signal<int> signal;
    Engine::Signal<> nesting;
    for (std::size_t index = 0; index < counters.size(); ++index)
    {
        const auto& counter = counters[index];
        // Even indexes use Bind and odd ones BindWeak, so from two listeners on, a single walk
        // passes through both kinds of binding.
        signal.AddListener(index % 2 == 0 ? Callback::Bind(counter, &Counter::OnValue)
                                          : Callback::BindWeak(counter, &Counter::OnValue));
        nesting.AddListener(Engine::Delegate<void()>::Bind(counter, &Counter::OnNothing));
    }
    // Runs a full walk of the other signal from inside this signal's own walk.
    nesting.AddListener([&signal] { signal.Dispatch(2); });

    EXPECT_EQ(AllocationsOf([&] { signal.Dispatch(1); }), 0);
    EXPECT_EQ(AllocationsOf([&] { nesting.Dispatch(); }), 0) << "a dispatch inside a dispatch";
    // Index 0 was added through Bind, so a freshly built equal delegate finds and removes it. With
    // one listener this leaves the signal empty.
    signal.RemoveListener(Callback::Bind(counters.front(), &Counter::OnValue));
    EXPECT_EQ(AllocationsOf([&] { signal.Dispatch(1); }), 0) << "a walk past a removed listener";
}

// The once-listeners of a wind-up: added before every dispatch, which calls and then forgets them. Sets of up to
// 16 (beyond that, a set indexes its listeners anew as it fills).
TEST(OnceListenerAllocationTest, OnceListenersAddedForEveryDispatchAllocateNothingOnceWarm)
{
    using Callback = Engine::Signal<int>::Callback;
    for (const int listeners : {1, 5, 16})
    {
        std::vector<Engine::Ptr<Counter>> counters;
        for (int index = 0; index < listeners; ++index)
            counters.push_back(Engine::MakeObject<Counter>());
        Engine::Signal<int> signal;
        // Each call has to add the listeners again, because the dispatch at its end forgets them.
        const auto addAndDispatch = [&] {
            for (std::size_t index = 0; index < counters.size(); ++index)
                signal.AddOnce(index % 2 == 0 ? Callback::Bind(counters[index].get(), &Counter::OnValue)
                                              : Callback::BindWeak(counters[index], &Counter::OnValue));
            signal.Dispatch(1);
        };
        EXPECT_EQ(AllocationsOf(addAndDispatch), 0) << listeners << " listeners";
        // The extra listener is added after the dispatch and dropped before the next one, so it is
        // never called and the totals below do not include it.
        EXPECT_EQ(AllocationsOf([&] {
                      addAndDispatch();
                      signal.AddOnce(Callback::Bind(counters.front().get(), &Counter::OnValue));
                      signal.RemoveAllListeners();
                  }),
                  0)
            << listeners << " listeners, one dropped before a dispatch";
        // Each of the two measurements runs its callable 11 times, one warm-up and ten rounds, and
        // each run adds 1 to every counter: 2 * 11 = 22.
        for (const auto& counter : counters)
            EXPECT_EQ(counter->total, 22) << listeners << " listeners";
    }
}

TEST_P(DispatchAllocationTest, SafeSignalDispatchesAllocateNothing)
{
    SafeSignal<int> signal;
    SafeSignal<> plain;
    for (const auto& counter : counters)
    {
        signal.AddListener(SafeSignal<int>::Callback::Bind(counter, &Counter::OnValue));
        plain.AddListener(SafeSignal<>::Callback::Bind(counter, &Counter::OnNothing));
    }
    EXPECT_EQ(AllocationsOf([&] { signal.Dispatch(1); }), 0);
    EXPECT_EQ(AllocationsOf([&] { plain.Dispatch(); }), 0);
}

TEST_P(DispatchAllocationTest, WeakEventDispatchesAllocateNothing)
{
    auto event = Engine::MakeObject<WeakEvent<int>>();
    for (const auto& counter : counters)
        event->Register(WeakEvent<int>::Callback::Bind(counter, &Counter::OnValue));
    EXPECT_EQ(AllocationsOf([&] { event->Dispatch(1); }), 0);
}

} // namespace DispatchAllocationTests
