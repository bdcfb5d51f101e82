// Signal costs, each printed next to a plain loop over the same number of heap objects (compare the
// ns_per_listener / ns_per_add counters of neighbouring rows).
#include "bench/BenchCounters.h"
#include "core/signals/SafeSignal.h"
#include "platform/signals/Signal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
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
using IntSafeSignal = Vesk::Utils::Signals::SafeSignal<int>;
using Clock = std::chrono::steady_clock;

std::vector<Ptr<Counter>> MakeCounters(int64_t count)
{
    std::vector<Ptr<Counter>> counters;
    for (int64_t i = 0; i < count; ++i)
        counters.push_back(MakeObject<Counter>());
    return counters;
}

// The plain form of a signal: a vector of std::function, called in a loop by a dispatch function
// (out of line, as a signal's Dispatch is).
class PlainSignal
{
public:
    void Add(std::function<void(int)> function) { _functions.push_back(std::move(function)); }
    [[gnu::noinline]] void Dispatch(int value)
    {
        for (const auto& function : _functions)
            function(value);
    }

private:
    std::vector<std::function<void(int)>> _functions;
};

// Times `dispatch` to one listener on each of N objects, which `listen` adds first.
template <class Listen, class Dispatch> void TimeDispatch(benchmark::State& state, Listen listen, Dispatch dispatch)
{
    const auto counters = MakeCounters(state.range(0));
    for (const auto& counter : counters)
        listen(counter);
    for (auto _ : state)
    {
        dispatch();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front()->Total);
    Bench::CountPerArg(state, "ns_per_listener");
}

// Dispatch to N member-function listeners on distinct objects.
void BM_SignalDispatch(benchmark::State& state)
{
    IntSignal signal;
    TimeDispatch(
        state,
        [&](const Ptr<Counter>& counter) { signal.AddListener(IntSignal::Callback::Bind(counter, &Counter::OnValue)); },
        [&] { signal.Dispatch(1); });
}

// The plain baseline of a dispatch: one std::function per listener object.
void BM_SignalDispatchPlain(benchmark::State& state)
{
    PlainSignal plain;
    TimeDispatch(
        state,
        [&](const Ptr<Counter>& counter) {
            plain.Add([target = counter.get()](int value) { target->OnValue(value); });
        },
        [&] { plain.Dispatch(1); });
}

// The same member-function calls through the same kind of delegates, in a plain loop: what is left
// of the gap to the std::function loop is the delegates' own cost, not the listener set's.
void BM_SignalDispatchDelegateLoop(benchmark::State& state)
{
    std::vector<IntSignal::Callback> delegates;
    TimeDispatch(
        state,
        [&](const Ptr<Counter>& counter) {
            delegates.push_back(IntSignal::Callback::Bind(counter, &Counter::OnValue));
        },
        [&] {
            for (const auto& delegate : delegates)
                delegate(1);
        });
}

// The same for the safe signal: each listener called inside its own guard.
void BM_SafeSignalDispatch(benchmark::State& state)
{
    IntSafeSignal signal;
    TimeDispatch(
        state,
        [&](const Ptr<Counter>& counter) {
            signal.AddListener(IntSafeSignal::Callback::Bind(counter, &Counter::OnValue));
        },
        [&] { signal.Dispatch(1); });
}

void BM_SafeSignalDispatchPlain(benchmark::State& state) { BM_SignalDispatchPlain(state); }

// Building a signal of N weakly held listeners, one AddListener each (timed: the adds only).
void BM_SignalAddWeakListener(benchmark::State& state)
{
    auto counters = MakeCounters(state.range(0));
    for (auto _ : state)
    {
        auto signal = std::make_unique<IntSignal>();
        const auto start = Clock::now();
        for (const auto& counter : counters)
            signal->AddListener(IntSignal::Callback::BindWeak(counter, &Counter::OnValue));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(signal.get());
    }
    Bench::CountPerArg(state, "ns_per_add");
}

// Its baseline: appending N std::functions that hold their object weakly.
void BM_SignalAddWeakListenerPlain(benchmark::State& state)
{
    auto counters = MakeCounters(state.range(0));
    for (auto _ : state)
    {
        auto functions = std::make_unique<std::vector<std::function<void(int)>>>();
        const auto start = Clock::now();
        for (const auto& counter : counters)
        {
            functions->emplace_back([weak = Weak<Counter>(counter)](int value) {
                if (auto target = weak.lock())
                    target->OnValue(value);
            });
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(functions.get());
    }
    Bench::CountPerArg(state, "ns_per_add");
}

// Each size of a row is registered next to the same size of its baselines, so they print side by side.
const bool SignalRowsSideBySide = [] {
    for (int64_t listeners : {1, 10, 100})
    {
        benchmark::RegisterBenchmark("BM_SignalDispatch", BM_SignalDispatch)->Arg(listeners);
        benchmark::RegisterBenchmark("BM_SignalDispatchPlain", BM_SignalDispatchPlain)->Arg(listeners);
        benchmark::RegisterBenchmark("BM_SignalDispatchDelegateLoop", BM_SignalDispatchDelegateLoop)->Arg(listeners);
    }
    for (int64_t listeners : {1, 10, 100})
    {
        benchmark::RegisterBenchmark("BM_SafeSignalDispatch", BM_SafeSignalDispatch)->Arg(listeners);
        benchmark::RegisterBenchmark("BM_SafeSignalDispatchPlain", BM_SafeSignalDispatchPlain)->Arg(listeners);
    }
    for (int64_t listeners : {1000, 3000, 10000})
    {
        benchmark::RegisterBenchmark("BM_SignalAddWeakListener", BM_SignalAddWeakListener)
            ->Arg(listeners)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_SignalAddWeakListenerPlain", BM_SignalAddWeakListenerPlain)
            ->Arg(listeners)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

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

// AddListener then RemoveListener of one listener next to N others.
void BM_SignalAddRemove(benchmark::State& state)
{
    IntSignal signal;
    auto counters = MakeCounters(state.range(0) + 1);
    for (int64_t i = 0; i < state.range(0); ++i)
        signal.AddListener(IntSignal::Callback::Bind(counters[static_cast<std::size_t>(i)], &Counter::OnValue));
    const auto extra = IntSignal::Callback::Bind(counters.back(), &Counter::OnValue);
    for (auto _ : state)
    {
        signal.AddListener(extra);
        signal.RemoveListener(extra);
    }
}
BENCHMARK(BM_SignalAddRemove)->Arg(10)->Arg(1000);
} // namespace
