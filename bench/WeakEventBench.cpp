// Weak event costs, each printed next to a plain loop over the same number of weakly held objects
// (compare the ns_per_listener / ns_per_add counters of neighbouring rows).
#include "core/weak/WeakEvent.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{
class Target : public Engine::Object
{
public:
    void OnValue(int value) { Total += value; }
    int64_t Total = 0;
};

using IntEvent = Vesk::Core::Events::WeakEvent<int>;
using Callback = IntEvent::Callback;
using Clock = std::chrono::steady_clock;

std::vector<Engine::Ptr<Target>> MakeTargets(int64_t count)
{
    std::vector<Engine::Ptr<Target>> targets;
    for (int64_t i = 0; i < count; ++i)
        targets.push_back(Engine::MakeObject<Target>());
    return targets;
}

void CountPerWeakEvent(benchmark::State& state, const char* name)
{
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Registering N listeners into a fresh event (timed: the registrations only).
void BM_WeakEventRegister(benchmark::State& state)
{
    auto targets = MakeTargets(state.range(0));
    for (auto _ : state)
    {
        auto event = Engine::MakeObject<IntEvent>();
        const auto start = Clock::now();
        for (const auto& target : targets)
            event->Register(Callback::Bind(target, &Target::OnValue));
        state.SetIterationTime(SecondsSince(start));
        benchmark::DoNotOptimize(event.get());
    }
    CountPerWeakEvent(state, "ns_per_add");
}

// Its baseline: appending N weak references to a vector.
void BM_WeakEventRegisterPlain(benchmark::State& state)
{
    auto targets = MakeTargets(state.range(0));
    for (auto _ : state)
    {
        auto weaks = std::make_unique<std::vector<Engine::Weak<Target>>>();
        const auto start = Clock::now();
        for (const auto& target : targets)
            weaks->push_back(target);
        state.SetIterationTime(SecondsSince(start));
        benchmark::DoNotOptimize(weaks.get());
    }
    CountPerWeakEvent(state, "ns_per_add");
}

// The first dispatch after every second listener died: prunes them and calls the rest (timed: the dispatch).
void BM_WeakEventDispatchAfterHalfDied(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto targets = MakeTargets(state.range(0));
        IntEvent event;
        for (const auto& target : targets)
            event.Register(Callback::Bind(target, &Target::OnValue));
        for (std::size_t i = 0; i < targets.size(); i += 2)
            targets[i].reset();
        const auto start = Clock::now();
        event.Dispatch(1);
        state.SetIterationTime(SecondsSince(start));
        benchmark::DoNotOptimize(targets.back()->Total);
    }
    CountPerWeakEvent(state, "ns_per_listener");
}

// Its baseline: one pass over N weak references that calls the live ones and erases the dead.
void BM_WeakEventDispatchAfterHalfDiedPlain(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto targets = MakeTargets(state.range(0));
        std::vector<Engine::Weak<Target>> weaks(targets.begin(), targets.end());
        for (std::size_t i = 0; i < targets.size(); i += 2)
            targets[i].reset();
        const auto start = Clock::now();
        std::erase_if(weaks, [](const Engine::Weak<Target>& weak) {
            auto target = weak.lock();
            if (target)
                target->OnValue(1);
            return !target;
        });
        state.SetIterationTime(SecondsSince(start));
        benchmark::DoNotOptimize(targets.back()->Total);
    }
    CountPerWeakEvent(state, "ns_per_listener");
}

// Each size of a row is registered next to the same size of its baseline, so they print side by side.
const bool WeakEventRowsSideBySide = [] {
    const auto manual = [](benchmark::internal::Benchmark* row, int64_t listeners) {
        row->Arg(listeners)->UseManualTime()->Unit(benchmark::kMicrosecond);
    };
    for (int64_t listeners : {1000, 10000})
    {
        manual(benchmark::RegisterBenchmark("BM_WeakEventRegister", BM_WeakEventRegister), listeners);
        manual(benchmark::RegisterBenchmark("BM_WeakEventRegisterPlain", BM_WeakEventRegisterPlain), listeners);
    }
    for (int64_t listeners : {1000, 10000})
    {
        manual(benchmark::RegisterBenchmark("BM_WeakEventDispatchAfterHalfDied", BM_WeakEventDispatchAfterHalfDied),
               listeners);
        manual(benchmark::RegisterBenchmark("BM_WeakEventDispatchAfterHalfDiedPlain",
                                            BM_WeakEventDispatchAfterHalfDiedPlain),
               listeners);
    }
    return true;
}();

// A steady dispatch to N live listeners.
void BM_WeakEventDispatch(benchmark::State& state)
{
    auto targets = MakeTargets(state.range(0));
    IntEvent event;
    for (const auto& target : targets)
        event.Register(Callback::Bind(target, &Target::OnValue));
    for (auto _ : state)
    {
        event.Dispatch(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(targets.front()->Total);
    CountPerWeakEvent(state, "ns_per_listener");
}
BENCHMARK(BM_WeakEventDispatch)->Arg(10)->Arg(1000);

// Its baseline: a loop over N weak references, newest first, calling each live one.
void BM_WeakEventDispatchPlain(benchmark::State& state)
{
    auto targets = MakeTargets(state.range(0));
    std::vector<Engine::Weak<Target>> weaks(targets.begin(), targets.end());
    for (auto _ : state)
    {
        for (auto weak = weaks.rbegin(); weak != weaks.rend(); ++weak)
            if (auto target = weak->lock())
                target->OnValue(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(targets.front()->Total);
    CountPerWeakEvent(state, "ns_per_listener");
}
BENCHMARK(BM_WeakEventDispatchPlain)->Arg(10)->Arg(1000);
} // namespace
