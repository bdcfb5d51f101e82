#include "platform/signals/Signal.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Engine;

namespace
{
class Counter : public Object
{
public:
    void OnValue(int value) { Total += value; }
    int64_t Total = 0;
};

using IntSignal = Signal<int>;

// Dispatch to N member-function listeners on distinct objects.
void BM_SignalDispatch(benchmark::State& state)
{
    IntSignal signal;
    std::vector<Ptr<Counter>> counters;
    for (int64_t i = 0; i < state.range(0); ++i)
    {
        counters.push_back(MakeObject<Counter>());
        signal.AddListener(IntSignal::Callback::Bind(counters.back(), &Counter::OnValue));
    }
    for (auto _ : state)
        signal.Dispatch(1);
    benchmark::DoNotOptimize(counters.front()->Total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignalDispatch)->Arg(1)->Arg(10)->Arg(100);

// Dispatch to one lambda listener.
void BM_SignalDispatchLambda(benchmark::State& state)
{
    IntSignal signal;
    int64_t total = 0;
    signal.AddListener(IntSignal::Callback([&total](int value) { total += value; }));
    for (auto _ : state)
        signal.Dispatch(1);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SignalDispatchLambda);

// Dispatch to one weakly held listener (locks the target per call).
void BM_SignalDispatchWeak(benchmark::State& state)
{
    IntSignal signal;
    auto counter = MakeObject<Counter>();
    signal.AddListener(IntSignal::Callback::BindWeak(counter, &Counter::OnValue));
    for (auto _ : state)
        signal.Dispatch(1);
    benchmark::DoNotOptimize(counter->Total);
}
BENCHMARK(BM_SignalDispatchWeak);

// Dispatch with a base listener too: boxes the argument into an array.
void BM_SignalDispatchWithBaseListener(benchmark::State& state)
{
    IntSignal signal;
    auto counter = MakeObject<Counter>();
    int64_t baseCalls = 0;
    signal.AddListener(IntSignal::Callback::Bind(counter, &Counter::OnValue));
    signal.AddListener(BaseSignalListener([&](IBaseSignal&, const std::vector<Any>&) { ++baseCalls; }));
    for (auto _ : state)
        signal.Dispatch(1);
    benchmark::DoNotOptimize(baseCalls);
}
BENCHMARK(BM_SignalDispatchWithBaseListener);

// Dispatch of a signal without listeners.
void BM_SignalDispatchEmpty(benchmark::State& state)
{
    IntSignal signal;
    for (auto _ : state)
        signal.Dispatch(1);
}
BENCHMARK(BM_SignalDispatchEmpty);

// Delegate identity checks: equal (full compare) and different targets (early out).
void BM_SignalDelegateCompare(benchmark::State& state)
{
    auto first = MakeObject<Counter>();
    auto second = MakeObject<Counter>();
    const auto a = IntSignal::Callback::Bind(first, &Counter::OnValue);
    const auto same = IntSignal::Callback::BindWeak(first, &Counter::OnValue);
    const auto other = IntSignal::Callback::Bind(second, &Counter::OnValue);
    const bool wantEqual = state.range(0) != 0;
    const auto& b = wantEqual ? same : other;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&a);
        benchmark::DoNotOptimize(&b);
        bool equal = a == b;
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(BM_SignalDelegateCompare)->ArgName("equal")->Arg(1)->Arg(0);

// AddListener then RemoveListener of one listener next to ten others (copy-on-write cost).
void BM_SignalAddRemove(benchmark::State& state)
{
    IntSignal signal;
    std::vector<Ptr<Counter>> counters;
    for (int i = 0; i < 11; ++i)
        counters.push_back(MakeObject<Counter>());
    for (int i = 0; i < 10; ++i)
        signal.AddListener(IntSignal::Callback::Bind(counters[i], &Counter::OnValue));
    const auto extra = IntSignal::Callback::Bind(counters[10], &Counter::OnValue);
    for (auto _ : state)
    {
        signal.AddListener(extra);
        signal.RemoveListener(extra);
    }
}
BENCHMARK(BM_SignalAddRemove);
} // namespace
