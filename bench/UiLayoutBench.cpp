// A layout pass of a vertical group over its children, next to a plain loop that places the same rectangles.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchCounters.h"
#include "bench/AllocationCounter.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"

namespace
{

// Compares a forced layout pass of a vertical group with a loop that places the same rows by hand.
// Both benchmarks build their own engine and panel of rows, and only the first adds the layout
// group. The row height and spacing are shared by the panel size, the group and the loop, so
// changing them here keeps the two sides comparable.
constexpr float kRowHeight = 20.0f;
constexpr float kSpacing = 4.0f;

/// A running engine with a panel of `count` 100 x 20 rows.
class LayoutBench
{
public:
    explicit LayoutBench(int count)
    {
        Engine::Logger::SetStderrEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::SceneManager::CreateScene("Bench");
        panel = Engine::GameObject::Create("Panel")->AddComponent<Engine::RectTransform>();
        // One spacing is counted per row, including the last: 1000 rows give a height of 24000,
        // while the last row ends at 23996.
        panel->SetSizeDelta({200, static_cast<float>(count) * (kRowHeight + kSpacing)});
        for (int index = 0; index < count; ++index)
        {
            auto row = Engine::GameObject::Create("Row", panel)->AddComponent<Engine::RectTransform>();
            row->SetSizeDelta({100, kRowHeight});
            rows.push_back(row.get());
        }
    }
    // Rows and panel are let go before the runtime goes down, and the scene manager is reset after
    // it so the next benchmark can create its scene afresh. Logging comes back last, so teardown
    // is silent too.
    ~LayoutBench()
    {
        rows.clear();
        panel.reset();
        runtime.reset();
        Engine::SceneManager::ResetForTests();
        Engine::Logger::SetStderrEnabled(true);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Ptr<Engine::RectTransform> panel;
    std::vector<Engine::RectTransform*> rows;
};

benchmark::Counter PerChild(int children) { return Bench::PerItem(children); }

// One layout pass over the group and its children.
void BM_VerticalLayoutPass(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    LayoutBench bench(count);
    // Declared after the bench, so this handle is released before the bench tears down the
    // runtime.
    auto group = bench.panel->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetSpacing(kSpacing);
    // The first pass runs untimed, so the loop measures repeated passes over rows that are already
    // placed.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bench.panel);

    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bench.panel);
    state.counters["per_child"] = PerChild(count);
    state.counters["allocs_per_pass"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_VerticalLayoutPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Baseline: a plain loop setting the very rectangles the pass sets, in the same two calls per child.
void BM_VerticalLayoutPassBaseline(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    LayoutBench bench(count);

    for (auto _ : state)
    {
        // Restarts for every pass, so the rows land at 0, 24, 48 and so on each time.
        float top = 0.0f;
        for (Engine::RectTransform* row : bench.rows)
        {
            row->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Left, 0.0f, 100.0f);
            row->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Top, top, kRowHeight);
            top += kRowHeight + kSpacing;
        }
        // Makes the compiler treat the written rectangles as observed, so it cannot drop the
        // stores.
        benchmark::ClobberMemory();
    }
    state.counters["per_child"] = PerChild(count);
}
BENCHMARK(BM_VerticalLayoutPassBaseline)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
