// Dispatches must not allocate: this test binary counts every allocation made through
// operator new (platform/testing/AllocationCounter).

#include <functional>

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
    dispatch();
    const long before = Engine::AllocationCounter::Count();
    for (int round = 0; round < 10; ++round)
        dispatch();
    return Engine::AllocationCounter::Count() - before;
}

class DispatchAllocationTest : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        for (int index = 0; index < GetParam(); ++index)
            counters.push_back(Engine::MakeObject<Counter>());
    }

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
        signal.AddListener(index % 2 == 0 ? Callback::Bind(counter, &Counter::OnValue)
                                          : Callback::BindWeak(counter, &Counter::OnValue));
        nesting.AddListener(Engine::Delegate<void()>::Bind(counter, &Counter::OnNothing));
    }
    nesting.AddListener([&signal] { signal.Dispatch(2); });

    EXPECT_EQ(AllocationsOf([&] { signal.Dispatch(1); }), 0);
    EXPECT_EQ(AllocationsOf([&] { nesting.Dispatch(); }), 0) << "a dispatch inside a dispatch";
    signal.RemoveListener(Callback::Bind(counters.front(), &Counter::OnValue));
    EXPECT_EQ(AllocationsOf([&] { signal.Dispatch(1); }), 0) << "a walk past a removed listener";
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
