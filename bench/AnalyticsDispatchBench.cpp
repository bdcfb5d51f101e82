// Four-parameter analytics events through the multi-sink dispatcher (one mock sink) against the same events handed
// to the mock directly: time and heap allocations per event.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "integrations/analytics/sinks/MockAnalyticsImplementation.h"
#include "integrations/analytics/sinks/MultiAnalyticsManager.h"
#include "platform/scene/GameObject.h"

namespace
{

using Vesk::Analytics::AAnalyticsImplementation;
using Vesk::Analytics::AnalyticsParameter;
using Vesk::Analytics::AnalyticsParameters;

// Fixed for both benchmarks, so their per-event figures are averaged over the same number of
// events.
constexpr int64_t kAnalyticsEvents = 1'000'000;

// One parameter each of 32-bit integer, 64-bit integer, floating-point and text type.
AnalyticsParameters FourAnalyticsParameters()
{
    return AnalyticsParameters{AnalyticsParameter("level", int32_t{12}), AnalyticsParameter("seconds", int64_t{75}),
                               AnalyticsParameter("ratio", 0.25), AnalyticsParameter("unit", "cog")};
}

// Times LogEvent through the base type, so both benchmarks share one loop. The name and parameters
// are built before the first allocation count is read, which keeps their own allocations out of
// the result. The difference is divided by the iterations: 2,000,000 allocations over 1,000,000
// events would report 2.
void RunAnalyticsEvents(benchmark::State& state, AAnalyticsImplementation& sink)
{
    const AnalyticsParameters parameters = FourAnalyticsParameters();
    const std::string eventName = "battle_end";
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
        sink.LogEvent(eventName, parameters);
    const uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
    state.counters["per_event"] = Bench::PerItem(1.0);
    state.counters["allocations_per_event"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_AnalyticsDispatcher(benchmark::State& state)
{
    // Declared first and so destroyed last, after the local pointers to the scene objects are
    // released.
    Bench::BenchGame game;
    auto object = Engine::GameObject::Create("Dispatcher");
    // The object stays inactive while the dispatcher is added and given its sink, so activation
    // finds the list already filled.
    object->SetActive(false);
    auto dispatcher = object->AddComponent<Vesk::Analytics::MultiAnalyticsManager>();
    auto mock = Engine::GameObject::Create("Mock")->AddComponent<Vesk::Analytics::MockAnalyticsImplementation>();
    dispatcher->SetImplementations(std::vector<Engine::Ptr<AAnalyticsImplementation>>{mock});
    object->SetActive(true);
    RunAnalyticsEvents(state, *dispatcher);
}
BENCHMARK(BM_AnalyticsDispatcher)->Iterations(kAnalyticsEvents);

void BM_AnalyticsMockDirectBaseline(benchmark::State& state)
{
    // Same game set-up as the dispatcher benchmark, leaving the dispatcher as the difference
    // between the two figures.
    Bench::BenchGame game;
    auto mock = Engine::GameObject::Create("Mock")->AddComponent<Vesk::Analytics::MockAnalyticsImplementation>();
    RunAnalyticsEvents(state, *mock);
}
BENCHMARK(BM_AnalyticsMockDirectBaseline)->Iterations(kAnalyticsEvents);

} // namespace
