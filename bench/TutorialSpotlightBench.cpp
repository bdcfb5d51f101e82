// The tutorial spotlight's per-frame box over eight targets spread over two canvases (the box follows moving
// targets, so it is computed anew each frame), next to the same rectangles computed straight from the rect
// transforms' anchored positions and sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "liveops/tutorials/TutorialSpotlightController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace
{

// Times the padded box around eight rectangles on two canvases in two ways. Both benchmarks build
// the same scene, so they measure the same geometry. One asks the spotlight controller for the box
// through its list of weak component targets, and the other folds the anchored positions and sizes
// into a minimum and maximum itself. Allocations are read before and after the timed loop and
// divided by its iterations, which keeps scene construction out of the figure.
constexpr int kSpotlightTargets = 8;

class SpotlightScene
{
public:
    SpotlightScene()
    {
        for (int canvasIndex = 0; canvasIndex < 2; ++canvasIndex)
        {
            auto canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::RectTransform>();
            canvas->gameObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(canvasIndex);
            canvases.push_back(canvas);
        }
        auto object = Engine::GameObject::Create("Spotlight", canvases[0]);
        // The object stays inactive until the controller has its box transform, so the controller
        // is never active without one.
        object->SetActive(false);
        box = Engine::GameObject::Create("Box", object->transform())->AddComponent<Engine::RectTransform>();
        spotlight = object->AddComponent<Vesk::Tutorials::TutorialSpotlightController>();
        spotlight->SetSpotlightTransform(box);
        object->SetActive(true);
        for (int index = 0; index < kSpotlightTargets; ++index)
        {
            // Even indices go to the first canvas and odd ones to the second, so the box has to
            // combine targets from both.
            auto rect = Engine::GameObject::Create("Target", canvases[static_cast<size_t>(index % 2)])
                            ->AddComponent<Engine::RectTransform>();
            rect->SetSizeDelta({80.0f + 10.0f * static_cast<float>(index), 60.0f});
            rect->SetAnchoredPosition({-300.0f + 70.0f * static_cast<float>(index), 40.0f * static_cast<float>(index)});
            rects.push_back(rect);
            targets.push_back(rect);
        }
        game.runtime->RunFrame(1.0f / 60.0f);
    }

    // Declared first, so it is destroyed last: the handles below are released while the game still
    // exists.
    Bench::BenchGame game{2};
    std::vector<Engine::Ptr<Engine::RectTransform>> canvases;
    Engine::Ptr<Engine::RectTransform> box;
    Engine::Ptr<Vesk::Tutorials::TutorialSpotlightController> spotlight;
    std::vector<Engine::Ptr<Engine::RectTransform>> rects;
    std::vector<Engine::Weak<Engine::Component>> targets;
};

void BM_SpotlightFrameBox(benchmark::State& state)
{
    SpotlightScene scene;
    const Vesk::DataStructures::URectOffset padding(8, 8, 8, 8);
    // Made before the allocation count is read, so whatever only the first call allocates is not
    // charged to the frames.
    benchmark::DoNotOptimize(scene.spotlight->GetBoundingBox(scene.targets, padding)); // warm
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.spotlight->GetBoundingBox(scene.targets, padding));
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpotlightFrameBox);

// The baseline: the rectangles read straight from the anchored positions and sizes (all targets centred on
// unscaled canvases that share their origin, so the answer is the same box).
void BM_SpotlightFrameBox_RectTransformsBaseline(benchmark::State& state)
{
    SpotlightScene scene;
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
    {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        // Inverted infinities let the first rectangle replace all four bounds. An empty list would
        // leave them infinite, but the scene always holds eight.
        float minX = kInfinity, minY = kInfinity, maxX = -kInfinity, maxY = -kInfinity;
        for (const Engine::Ptr<Engine::RectTransform>& rect : scene.rects)
        {
            const Engine::Vector2 at = rect->anchoredPosition();
            const Engine::Vector2 size = rect->sizeDelta();
            minX = std::min(minX, at.x - size.x / 2.0f);
            maxX = std::max(maxX, at.x + size.x / 2.0f);
            minY = std::min(minY, at.y - size.y / 2.0f);
            maxY = std::max(maxY, at.y + size.y / 2.0f);
        }
        Vesk::Tutorials::TutorialSpotlightBox box;
        box.Center = {(minX + maxX) / 2.0f, (minY + maxY) / 2.0f};
        // The 16 is the padding of 8 on both sides. Here x runs from -340 to 265 and y from -30 to
        // 310, giving a centre of (-37.5, 140) and a size of 621 by 356.
        box.Size = {maxX - minX + 16.0f, maxY - minY + 16.0f};
        benchmark::DoNotOptimize(box);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpotlightFrameBox_RectTransformsBaseline);

} // namespace
