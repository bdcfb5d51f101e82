// Dispatches must not allocate: this test binary counts every allocation made through operator new.
// GCC pairs inlined allocator calls with the replaced functions below and flags the malloc/free pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include <gtest/gtest.h>

#include "core/signals/SafeSignal.h"
#include "core/weak/WeakEvent.h"
#include "platform/signals/Signal.h"

namespace
{
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    const long before = g_allocations.load();
    for (int round = 0; round < 10; ++round)
        dispatch();
    return g_allocations.load() - before;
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
