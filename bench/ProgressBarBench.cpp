// Progress bars: a thousand bars animating every frame (time per bar, allocations per frame in steady state), each
// next to a plain loop that writes the same eased values into the same displays; and a thousand bars given a new
// value every frame, next to plain tweens of the tween library made as often.
#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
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
    state.counters["ns_per_bar"] = Bench::PerItem(static_cast<double>(bars));
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// Runs three frames, then one frame per iteration, each after `write` (which may write nothing).
template <class Write> void Frames(benchmark::State& state, BenchBars& scene, std::size_t bars, Write write)
{
    for (int warm = 0; warm < 3; ++warm)
    {
        write();
        scene.runtime->RunFrame();
    }
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        write();
        scene.runtime->RunFrame();
    }
    PerFrame(state, bars, allocations);
}

// The out-quadratic value of the next frame of an animation from 0 to 1 over `EndlessDuration`.
class EasedValue
{
public:
    explicit EasedValue(float frameDelta) : _step(frameDelta / EndlessDuration) {}
    float Next()
    {
        _elapsed += _step;
        return Vesk::Utils::EaseExtensions::Evaluate(Engine::Ease::OutQuad, 0.0f, 1.0f, _elapsed);
    }

private:
    float _step;
    float _elapsed = 0.0f;
};

// 0.75, 0.25, 0.75, ...: a new value for every frame.
class AlternatingValue
{
public:
    float Next() { return _value = _value > 0.5f ? 0.25f : 0.75f; }

private:
    float _value = 0.0f;
};

// Steady state: every animated bar runs its tween one frame on (the sequencer, the tween, the display, the event).
void BM_AnimatedBarsFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddAnimated(static_cast<int>(state.range(0)));
    for (const auto& bar : scene.animated)
        bar->Progress(1.0f);
    Frames(state, scene, scene.animated.size(), [] {});
    CheckMoved(state, scene.animated);
}
BENCHMARK(BM_AnimatedBarsFrame)->Arg(1000);

// Baseline: the same bars at rest, a plain loop writing the same out-quadratic values into their displays, and the
// same engine frame.
void BM_PlainLoopOverBarDisplaysFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddAnimated(static_cast<int>(state.range(0)));
    EasedValue eased(scene.runtime->frameDelta());
    Frames(state, scene, scene.displays.size(), [&] {
        const float value = eased.Next();
        for (const auto& display : scene.displays)
            display->SetFill(value);
    });
}
BENCHMARK(BM_PlainLoopOverBarDisplaysFrame)->Arg(1000);

// Steady state of delta bars, tween-library mode (0) and float-action mode (1): two fills and a colour each.
void BM_DeltaBarsFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddDelta(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (const auto& bar : scene.delta)
        bar->Progress(1.0f);
    Frames(state, scene, scene.delta.size(), [] {});
    CheckMoved(state, scene.delta);
}
BENCHMARK(BM_DeltaBarsFrame)->Args({1000, 0})->Args({1000, 1});

// Baseline: the same delta bars at rest, a plain loop writing the same values into their main fills and the gain
// colour into their delta fills, and the same engine frame.
void BM_PlainLoopOverDeltaViewsFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddDelta(static_cast<int>(state.range(0)), false);
    EasedValue eased(scene.runtime->frameDelta());
    const Engine::Color gain{0.0f, 1.0f, 0.0f, 1.0f};
    Frames(state, scene, scene.views.size(), [&] {
        const float value = eased.Next();
        for (const auto& view : scene.views)
        {
            view->SetMainFill(value);
            view->SetDeltaFillColor(gain);
        }
    });
}
BENCHMARK(BM_PlainLoopOverDeltaViewsFrame)->Arg(1000);

// Every bar gets a new value every frame: an animated bar (0) builds a tween per change, a delta bar in float mode
// (1) redirects its one action.
void BM_BarsNewValueEveryFrame(benchmark::State& state)
{
    BenchBars scene;
    if (state.range(1) != 0)
        scene.AddDelta(static_cast<int>(state.range(0)), true);
    else
        scene.AddAnimated(static_cast<int>(state.range(0)));
    std::vector<Ptr<AProgressBarController>> bars(scene.animated.begin(), scene.animated.end());
    bars.insert(bars.end(), scene.delta.begin(), scene.delta.end());
    AlternatingValue target;
    Frames(state, scene, bars.size(), [&] {
        const float value = target.Next();
        for (const auto& bar : bars)
            bar->Progress(value);
    });
}
BENCHMARK(BM_BarsNewValueEveryFrame)->Args({1000, 0})->Args({1000, 1});

// Baseline: a plain float tween per bar display made every frame, the previous one killed.
void BM_PlainTweenPerDisplayEveryFrame(benchmark::State& state)
{
    BenchBars scene;
    scene.AddAnimated(static_cast<int>(state.range(0)));
    std::vector<Ptr<Engine::Tween>> tweens(scene.displays.size());
    std::vector<float> values(scene.displays.size(), 0.0f);
    AlternatingValue target;
    Frames(state, scene, scene.displays.size(), [&] {
        const float value = target.Next();
        for (std::size_t i = 0; i < scene.displays.size(); ++i)
        {
            if (tweens[i])
                tweens[i]->Kill(false);
            BasicProgressBarDisplay* display = scene.displays[i].get();
            float* shown = &values[i];
            tweens[i] = Engine::Tweens::To([shown] { return *shown; },
                                           [shown, display](float v) {
                                               *shown = v;
                                               display->SetFill(v);
                                           },
                                           value, 1.0f);
            tweens[i]->SetEase(Engine::Ease::OutQuad);
        }
    });
}
BENCHMARK(BM_PlainTweenPerDisplayEveryFrame)->Arg(1000);

} // namespace ProgressBarBench
