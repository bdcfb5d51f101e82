// Triggers must not allocate: this test binary counts every allocation made through
// operator new (platform/testing/AllocationCounter).

#include <gtest/gtest.h>

#include "core/events/EventAggregator.h"
#include "platform/testing/AllocationCounter.h"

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
            const long start = Engine::AllocationCounter::Count();
            aggregator.Trigger(tick); // also removes the run-once registration
            aggregator.Trigger(hit);
            aggregator.Trigger(criticalAsHit); // under its own type, found through the erased lists
            aggregator.TriggerAs<Hit>(critical);
            triggerAllocations += Engine::AllocationCounter::Count() - start;
        }
    };
    triggerAll(); // first uses make the flags entries
    triggerAllocations = 0;
    triggerAll();

    EXPECT_EQ(triggerAllocations, 0);
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 17);
}

} // namespace EventAggregatorAllocationTests
