// Event delivery costs: one trigger of a value event to N handlers, next to a plain loop making the same calls.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <type_traits>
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

std::vector<std::unique_ptr<BenchHandler>> MakeHandlers(int count)
{
    std::vector<std::unique_ptr<BenchHandler>> handlers;
    for (int index = 0; index < count; ++index)
        handlers.push_back(std::make_unique<BenchHandler>());
    return handlers;
}

void SetPerHandlerCounters(benchmark::State& state, int handlerCount)
{
    state.SetItemsProcessed(state.iterations() * handlerCount);
    state.counters["ns_per_handler"] = benchmark::Counter(static_cast<double>(state.iterations() * handlerCount),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EventAggregatorTrigger(benchmark::State& state)
{
    const auto handlerCount = static_cast<int>(state.range(0));
    EventAggregator aggregator;
    const std::vector<std::unique_ptr<BenchHandler>> handlers = MakeHandlers(handlerCount);
    for (int index = 0; index < handlerCount; ++index)
    {
        // Both priorities in use, as in a real game.
        const HandlerPriority priority = index % 4 == 0 ? HandlerPriority::High : HandlerPriority::Normal;
        aggregator.Register(EventHandler<BenchEvent>::Bind(handlers[index].get(), &BenchHandler::OnEvent), priority);
    }
    BenchEvent evt;
    evt.Value = 1;
    for (auto _ : state)
    {
        aggregator.Trigger(evt);
        benchmark::ClobberMemory();
    }
    SetPerHandlerCounters(state, handlerCount);
}
BENCHMARK(BM_EventAggregatorTrigger)->Arg(1)->Arg(10)->Arg(100);

// A plain loop making, through the callables `bind` makes of N heap handlers, the calls the aggregator makes: each
// given its own copy of the value event as the aggregator gives it.
template <class Bind> void RunPlainLoop(benchmark::State& state, Bind bind)
{
    const auto handlerCount = static_cast<int>(state.range(0));
    const std::vector<std::unique_ptr<BenchHandler>> handlers = MakeHandlers(handlerCount);
    std::vector<std::invoke_result_t<Bind&, BenchHandler*>> calls;
    for (const auto& handler : handlers)
        calls.push_back(bind(handler.get()));
    BenchEvent evt;
    evt.Value = 1;
    for (auto _ : state)
    {
        for (const auto& call : calls)
        {
            BenchEvent copy(evt);
            call(copy);
        }
        benchmark::ClobberMemory();
    }
    SetPerHandlerCounters(state, handlerCount);
}

// The baseline: the plain loop through std::function.
void BM_EventPlainHandlerLoop(benchmark::State& state)
{
    RunPlainLoop(state, [](BenchHandler* target) {
        return std::function<void(BenchEvent&)>([target](BenchEvent& evt) { target->OnEvent(evt); });
    });
}
BENCHMARK(BM_EventPlainHandlerLoop)->Arg(1)->Arg(10)->Arg(100);

// The plain loop through the same delegates the aggregator calls: what is left of the gap to the loop above is
// the delegates' own cost.
void BM_EventPlainDelegateLoop(benchmark::State& state)
{
    RunPlainLoop(state,
                 [](BenchHandler* target) { return EventHandler<BenchEvent>::Bind(target, &BenchHandler::OnEvent); });
}
BENCHMARK(BM_EventPlainDelegateLoop)->Arg(1)->Arg(10)->Arg(100);

} // namespace
