// Progress bars: a thousand bars animating every frame (time per bar, allocations per frame in steady state), each
// next to a plain loop that writes the same eased values into the same displays; and a thousand bars given a new
// value every frame, next to plain tweens of the tween library made as often.
#include "bench/AllocationCounter.h"
#include "core/globalmanager/DefaultGame.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "progression/sequences/GlobalSequencer.h"
#include "ui/widgets/progressbars/AnimatedProgressBarController.h"
#include "ui/widgets/progressbars/BasicProgressBarDisplay.h"
#include "ui/widgets/progressbars/DeltaProgressBarColorController.h"
#include "ui/widgets/progressbars/DeltaProgressBarController.h"
#include "ui/widgets/progressbars/DeltaProgressBarView.h"
#include "utils/eases/EaseExtensions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace ProgressBarBench
{

using Engine::Ptr;
using Vesk::Core::GlobalManager::AGame;
using namespace Vesk::CustomUI;

// Long enough that no animation ends while a benchmark runs (about 600,000 frames), short enough that one frame
// still moves a float.
constexpr float EndlessDuration = 1.0e4f;

// A running engine with a root object, the global sequencer and `count` bars of one kind.
class BenchBars
{
public:
    BenchBars()
    {
        Engine::Logger::SetStderrEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        // Tweens run in the frame, as in the game; the canvas update is left out: rebuilding the images' meshes
        // costs the bars and the baseline alike and would hide what the bars themselves cost.
        Engine::TweenManager::AttachToRuntime(*runtime);
        Engine::SceneManager::CreateScene("Bench");
        root = Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
        sequencer = Engine::GameObject::Create("Sequencer")->AddComponent<Vesk::SequenceActions::GlobalSequencer>();
        sequencer->Load(nullptr);
        runtime->RunFrames(2); // start the root's frame routine
    }
    ~BenchBars()
    {
        Engine::TweenManager::KillAll();
        animated.clear();
        delta.clear();
        displays.clear();
        views.clear();
        sequencer.reset();
        root.reset();
        runtime.reset();
        Engine::SceneManager::ResetForTests();
        AGame::ResetStaticState();
        Engine::Logger::SetStderrEnabled(true);
    }

    // Animated bars at 0 with an image display each.
    void AddAnimated(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto object = Engine::GameObject::Create("Bar");
            object->SetActive(false);
            auto bar = object->AddComponent<AnimatedProgressBarController>();
            auto display = object->AddComponent<BasicProgressBarDisplay>();
            display->SetFillImage(
                Engine::GameObject::Create("Fill", object->transform())->AddComponent<Engine::Image>());
            bar->SetProgressBarDisplay(display);
            bar->SetDuration(EndlessDuration);
            bar->SetProgress(0.0f);
            object->SetActive(true);
            animated.push_back(bar);
            displays.push_back(display);
        }
    }

    // Delta bars at 0 drawn by two images, with a colour controller each.
    void AddDelta(int count, bool floatMode)
    {
        for (int i = 0; i < count; ++i)
        {
            auto object = Engine::GameObject::Create("DeltaBar");
            object->SetActive(false);
            auto bar = object->AddComponent<DeltaProgressBarController>();
            auto view = object->AddComponent<DeltaProgressBarView>();
            view->SetMainFillImage(
                Engine::GameObject::Create("Main", object->transform())->AddComponent<Engine::Image>());
            view->SetDeltaFillImage(
                Engine::GameObject::Create("Delta", object->transform())->AddComponent<Engine::Image>());
            bar->SetProgressBarView(view);
            views.push_back(view);
            bar->SetDoNotUseTweenLibrary(floatMode);
            bar->SetDuration(EndlessDuration);
            bar->SetDelay(0.0f);
            bar->SetProgress(0.0f);
            object->AddComponent<DeltaProgressBarColorController>();
            object->SetActive(true);
            delta.push_back(bar);
        }
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Ptr<Vesk::Core::GlobalManager::DefaultGame> root;
    Ptr<Vesk::SequenceActions::GlobalSequencer> sequencer;
    std::vector<Ptr<AnimatedProgressBarController>> animated;
    std::vector<Ptr<DeltaProgressBarController>> delta;
    std::vector<Ptr<BasicProgressBarDisplay>> displays;
    std::vector<Ptr<DeltaProgressBarView>> views;
};

// A benchmark whose bars did not move measured nothing.
template <class Bar> void CheckMoved(benchmark::State& state, const std::vector<Ptr<Bar>>& bars)
{
    for (const auto& bar : bars)
    {
        if (!(bar->DisplayedProgress() > 0.0f))
        {
            state.SkipWithError("a bar did not animate");
            return;
        }
    }
}

void PerFrame(benchmark::State& state, std::size_t bars, uint64_t allocationsBefore)
{
    state.counters["ns_per_bar"] = benchmark::Counter(
        static_cast<double>(bars), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// Steady state: every animated bar runs its tween one frame on (the sequencer, the tween, the display, the event).
void BM_AnimatedBarsFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddAnimated(static_cast<int>(state.range(0)));
    for (const auto& bar : scene.animated)
        bar->Progress(1.0f);
    scene.runtime->RunFrames(3);
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
        scene.runtime->RunFrame();
    PerFrame(state, scene.animated.size(), allocations);
    CheckMoved(state, scene.animated);
}
BENCHMARK(BM_AnimatedBarsFrame)->Arg(1000);

// Baseline: the same bars at rest, a plain loop writing the same out-quadratic values into their displays, and the
// same engine frame.
void BM_PlainLoopOverBarDisplaysFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddAnimated(static_cast<int>(state.range(0)));
    scene.runtime->RunFrames(3);
    const float step = scene.runtime->frameDelta() / EndlessDuration;
    float elapsed = 0.0f;
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        elapsed += step;
        const float value = Vesk::Utils::EaseExtensions::Evaluate(Engine::Ease::OutQuad, 0.0f, 1.0f, elapsed);
        for (const auto& display : scene.displays)
            display->SetFill(value);
        scene.runtime->RunFrame();
    }
    PerFrame(state, scene.displays.size(), allocations);
}
BENCHMARK(BM_PlainLoopOverBarDisplaysFrame)->Arg(1000);

// Steady state of delta bars, tween-library mode (0) and float-action mode (1): two fills and a colour each.
void BM_DeltaBarsFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddDelta(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (const auto& bar : scene.delta)
        bar->Progress(1.0f);
    scene.runtime->RunFrames(3);
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
        scene.runtime->RunFrame();
    PerFrame(state, scene.delta.size(), allocations);
    CheckMoved(state, scene.delta);
}
BENCHMARK(BM_DeltaBarsFrame)->Args({1000, 0})->Args({1000, 1});

// Baseline: the same delta bars at rest, a plain loop writing the same values into their main fills and the gain
// colour into their delta fills, and the same engine frame.
void BM_PlainLoopOverDeltaViewsFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddDelta(static_cast<int>(state.range(0)), false);
    scene.runtime->RunFrames(3);
    const float step = scene.runtime->frameDelta() / EndlessDuration;
    const Engine::Color gain{0.0f, 1.0f, 0.0f, 1.0f};
    float elapsed = 0.0f;
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        elapsed += step;
        const float value = Vesk::Utils::EaseExtensions::Evaluate(Engine::Ease::OutQuad, 0.0f, 1.0f, elapsed);
        for (const auto& view : scene.views)
        {
            view->SetMainFill(value);
            view->SetDeltaFillColor(gain);
        }
        scene.runtime->RunFrame();
    }
    PerFrame(state, scene.views.size(), allocations);
}
BENCHMARK(BM_PlainLoopOverDeltaViewsFrame)->Arg(1000);

// Every bar gets a new value every frame: the animated bar builds a tween per change, the delta bar in float mode
// redirects its one action.
void BM_BarsNewValueEveryFrame(benchmark::State& state)
{
    BenchBars scene;
    const bool deltaFloat = state.range(1) != 0;
    if (deltaFloat)
        scene.AddDelta(static_cast<int>(state.range(0)), true);
    else
        scene.AddAnimated(static_cast<int>(state.range(0)));
    std::vector<Ptr<AProgressBarController>> bars(scene.animated.begin(), scene.animated.end());
    bars.insert(bars.end(), scene.delta.begin(), scene.delta.end());
    float target = 0.0f;
    auto change = [&] {
        target = target > 0.5f ? 0.25f : 0.75f;
        for (const auto& bar : bars)
            bar->Progress(target);
        scene.runtime->RunFrame();
    };
    for (int warm = 0; warm < 3; ++warm)
        change();
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
        change();
    PerFrame(state, bars.size(), allocations);
}
BENCHMARK(BM_BarsNewValueEveryFrame)->Args({1000, 0})->Args({1000, 1});

// Baseline: a plain float tween per bar display made every frame, the previous one killed.
void BM_PlainTweenPerDisplayEveryFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddAnimated(static_cast<int>(state.range(0)));
    std::vector<Ptr<Engine::Tween>> tweens(scene.displays.size());
    std::vector<float> values(scene.displays.size(), 0.0f);
    float target = 0.0f;
    auto change = [&] {
        target = target > 0.5f ? 0.25f : 0.75f;
        for (std::size_t i = 0; i < scene.displays.size(); ++i)
        {
            if (tweens[i])
                tweens[i]->Kill(false);
            BasicProgressBarDisplay* display = scene.displays[i].get();
            float* value = &values[i];
            tweens[i] = Engine::Tweens::To([value] { return *value; },
                                           [value, display](float v) {
                                               *value = v;
                                               display->SetFill(v);
                                           },
                                           target, 1.0f);
            tweens[i]->SetEase(Engine::Ease::OutQuad);
        }
        scene.runtime->RunFrame();
    };
    for (int warm = 0; warm < 3; ++warm)
        change();
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
        change();
    PerFrame(state, scene.displays.size(), allocations);
}
BENCHMARK(BM_PlainTweenPerDisplayEveryFrame)->Arg(1000);

} // namespace ProgressBarBench
