// The authored tween model: building and playing a controller of ten segments (allocations per play), and a
// thousand controllers playing at once (time per frame), each next to the same sequences built by hand with the
// tween library.
#include "bench/AllocationCounter.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/TweenAnimationController.h"
#include "ui/tweens/actions/TransformTweenActions.h"
#include "ui/tweens/segments/ObjectTweenSegments.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace TweenModelBench
{

using namespace Vesk::Tweens;
using Engine::MakeObject;
using Engine::Ptr;

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr int Segments = 10;

// A running engine with one scene and `count` objects that the tweens move.
class BenchScene
{
public:
    explicit BenchScene(int count)
    {
        Engine::Logger::SetStderrEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::SceneManager::CreateScene("Bench");
        for (int i = 0; i < count; ++i)
            movers.push_back(Engine::GameObject::Create("Mover")->transform());
    }
    ~BenchScene()
    {
        Engine::TweenManager::KillAll();
        Engine::TweenManager::Update(FrameDelta);
        controllers.clear();
        movers.clear();
        runtime.reset();
        Engine::SceneManager::ResetForTests();
        Engine::Logger::SetStderrEnabled(true);
    }

    // A controller (looping when `loops` is -1) whose segments move movers[first .. first + segments - 1] along x,
    // each after the one before.
    Ptr<TweenAnimationController> AddController(int first, int segments, int loops)
    {
        auto object = Engine::GameObject::Create("Controller");
        object->SetActive(false);
        auto controller = object->AddComponent<TweenAnimationController>();
        controller->Loops = loops;
        controller->OnEnableAction = PlayAction::None;
        for (int i = 0; i < segments; ++i)
        {
            auto action = MakeObject<TransformLocalMoveXTweenAction>();
            action->m_EndValue = 1.0f;
            action->SetDuration(0.5f);
            action->SetEase(EaseBundle(Engine::Ease::OutQuad));
            controller->Sequence.push_back(
                MakeObject<ObjectTweenSegment>(movers[static_cast<size_t>(first + i)], action));
        }
        object->SetActive(true);
        controllers.push_back(controller);
        return controller;
    }

    // The same sequence built by hand.
    Ptr<Engine::Sequence> PlainSequence(int first, int segments, int loops) const
    {
        auto sequence = Engine::Tweens::NewSequence();
        for (int i = 0; i < segments; ++i)
        {
            auto tween = Engine::Tweens::DOLocalMoveX(movers[static_cast<size_t>(first + i)], 1.0f, 0.5f);
            tween->SetEase(Engine::Ease::OutQuad);
            tween->SetDelay(0.0f);
            sequence->Append(tween);
        }
        sequence->SetLoops(loops, Engine::LoopType::Restart);
        return sequence;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<Ptr<Engine::Transform>> movers;
    std::vector<Ptr<TweenAnimationController>> controllers;
};

void PerPlay(benchmark::State& state, uint64_t allocationsBefore)
{
    state.counters["allocs_per_play"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// Each iteration plays the controller again (the last sequence is killed, the new one built) and runs a frame.
void BM_AuthoredControllerPlay(benchmark::State& state)
{
    BenchScene scene(Segments);
    auto controller = scene.AddController(0, Segments, 1);
    controller->Play();
    Engine::TweenManager::Update(FrameDelta);
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(controller->Play());
        Engine::TweenManager::Update(FrameDelta);
    }
    PerPlay(state, allocations);
}
BENCHMARK(BM_AuthoredControllerPlay);

// Baseline: the same ten tweens appended to a sequence by hand, the previous one killed, then a frame.
void BM_PlainSequencePlay(benchmark::State& state)
{
    BenchScene scene(Segments);
    auto sequence = scene.PlainSequence(0, Segments, 1);
    Engine::TweenManager::Update(FrameDelta);
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        sequence->Kill(false);
        sequence = scene.PlainSequence(0, Segments, 1);
        benchmark::DoNotOptimize(sequence.get());
        Engine::TweenManager::Update(FrameDelta);
    }
    PerPlay(state, allocations);
}
BENCHMARK(BM_PlainSequencePlay);

void PerFrame(benchmark::State& state, int controllers, uint64_t allocationsBefore)
{
    state.counters["ns_per_controller"] = benchmark::Counter(
        static_cast<double>(controllers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// A thousand looping controllers of two segments each, advanced one frame per iteration.
void BM_ControllersPlayingFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchScene scene(count * 2);
    for (int i = 0; i < count; ++i)
        scene.AddController(i * 2, 2, -1)->Play();
    Engine::TweenManager::Update(FrameDelta);
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
        Engine::TweenManager::Update(FrameDelta);
    PerFrame(state, count, allocations);
}
BENCHMARK(BM_ControllersPlayingFrame)->Arg(1000);

// Baseline: the same thousand looping sequences built by hand.
void BM_PlainSequencesPlayingFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BenchScene scene(count * 2);
    std::vector<Ptr<Engine::Sequence>> sequences;
    for (int i = 0; i < count; ++i)
        sequences.push_back(scene.PlainSequence(i * 2, 2, -1));
    Engine::TweenManager::Update(FrameDelta);
    const uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
        Engine::TweenManager::Update(FrameDelta);
    PerFrame(state, count, allocations);
}
BENCHMARK(BM_PlainSequencesPlayingFrame)->Arg(1000);

} // namespace TweenModelBench
