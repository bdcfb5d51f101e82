// Triggers must not allocate: this test binary counts every allocation made through operator new.
// GCC pairs inlined allocator calls with the replaced functions below and flags the malloc/free pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "core/events/EventAggregator.h"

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

namespace EventAggregatorAllocationTests
{

using namespace Vesk::Core::Events;

struct Tick : IEvent
{
    int Value = 0;
};

class Hit : public Engine::Object, public IEvent
{
public:
    int Damage = 0;
};

class CriticalHit final : public Hit
{
};

class Counter
{
public:
    void OnTick(Tick& evt) { Total += evt.Value; }
    void OnHit(Hit& evt) { Total += evt.Damage; }
    long Total = 0;
};

TEST(EventAggregatorAllocationTest, TriggersOfEveryKindAllocateNothing)
{
    EventAggregator aggregator;
    Counter counters[4];
    for (Counter& counter : counters)
    {
        aggregator.Register(EventHandler<Tick>::Bind(&counter, &Counter::OnTick), HandlerPriority::High);
        aggregator.Register(EventHandler<Tick>::Bind(&counter, &Counter::OnTick));
        aggregator.Register(EventHandler<Hit>::Bind(&counter, &Counter::OnHit));
        aggregator.Register(EventHandler<CriticalHit>([&counter](CriticalHit& evt) { counter.OnHit(evt); }));
    }
    // A nested trigger and a stop request inside the measured deliveries.
    aggregator.Register(EventHandler<Hit>([&](Hit& evt) {
        aggregator.Trigger(Tick{});
        aggregator.StopPropagation(evt);
    }));
    const Tick tick{};
    auto hit = Engine::MakeObject<Hit>();
    CriticalHit critical;
    Hit& criticalAsHit = critical;

    long triggerAllocations = 0;
    const auto triggerAll = [&] {
        for (int round = 0; round < 50; ++round)
        {
            aggregator.RegisterOnce(EventHandler<Tick>::Bind(&counters[0], &Counter::OnTick));
            const long start = g_allocations.load();
            aggregator.Trigger(tick); // also removes the run-once registration
            aggregator.Trigger(hit);
            aggregator.Trigger(criticalAsHit); // under its own type, found through the erased lists
            aggregator.TriggerAs<Hit>(critical);
            triggerAllocations += g_allocations.load() - start;
        }
    };
    triggerAll(); // first uses make the flags entries
    triggerAllocations = 0;
    triggerAll();

    EXPECT_EQ(triggerAllocations, 0);
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 17);
}

} // namespace EventAggregatorAllocationTests
