// Event delivery costs: one trigger of a value event to N handlers (target: under 15 ns per handler).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/events/EventAggregator.h"

namespace
{

using Vesk::Core::Events::EventAggregator;
using Vesk::Core::Events::EventHandler;
using Vesk::Core::Events::HandlerPriority;
using Vesk::Core::Events::IEvent;

struct BenchEvent : IEvent
{
    int Value = 0;
};

class BenchHandler
{
public:
    void OnEvent(BenchEvent& evt) { Sum += evt.Value; }
    long Sum = 0;
};

void BM_EventAggregatorTrigger(benchmark::State& state)
{
    const auto handlerCount = static_cast<int>(state.range(0));
    EventAggregator aggregator;
    std::vector<std::unique_ptr<BenchHandler>> handlers;
    for (int index = 0; index < handlerCount; ++index)
    {
        handlers.push_back(std::make_unique<BenchHandler>());
        // Both priorities in use, as in a real game.
        const HandlerPriority priority = index % 4 == 0 ? HandlerPriority::High : HandlerPriority::Normal;
        aggregator.Register(EventHandler<BenchEvent>::Bind(handlers.back().get(), &BenchHandler::OnEvent), priority);
    }
    BenchEvent evt;
    evt.Value = 1;
    for (auto _ : state)
    {
        aggregator.Trigger(evt);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * handlerCount);
    state.counters["ns_per_handler"] = benchmark::Counter(static_cast<double>(state.iterations() * handlerCount),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EventAggregatorTrigger)->Arg(1)->Arg(10)->Arg(100);

} // namespace
