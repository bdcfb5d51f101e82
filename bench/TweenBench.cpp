// The tween engine in steady state: running tweens and nested sequences advanced frame by frame, and killing by
// target among many tweens, each next to a plain loop over the same values.
#include "bench/AllocationCounter.h"
#include "platform/object/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace TweenBench
{

using namespace Engine;

constexpr float FrameDelta = 1.0f / 60.0f;
// Long enough that no tween ends while a benchmark runs.
constexpr float Duration = 1.0e6f;
// One loop of the looping tweens.
constexpr float YoyoDuration = 1.0f;

void PerTween(benchmark::State& state, std::size_t tweens, uint64_t allocationsBefore)
{
    state.counters["ns_per_tween"] = benchmark::Counter(
        static_cast<double>(tweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

// Starts the tweens made, then times one manager update per iteration; the tweens are killed afterwards.
void RunFrames(benchmark::State& state, const std::vector<float>& values)
{
    TweenManager::Update(FrameDelta);
    uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        TweenManager::Update(FrameDelta);
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state, values.size(), allocations);
    TweenManager::KillAll();
}

// Float tweens with the baseline's ease, each writing its own float; the manager advances them once per frame.
// With `yoyo` each lasts one second and loops for ever as a yoyo: a loop's end every 60 frames.
void RunFloatTweens(benchmark::State& state, bool yoyo)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager::KillAll();
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i)
    {
        float* value = &values[i];
        auto tween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                                yoyo ? YoyoDuration : Duration);
        tween->SetEase(Ease::OutQuad);
        if (yoyo)
            tween->SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, values);
}

void BM_TweenUpdate(benchmark::State& state) { RunFloatTweens(state, false); }
void BM_TweenUpdateYoyo(benchmark::State& state) { RunFloatTweens(state, true); }

void Write(float* value, float v) { *value = v; }
void Write(const std::function<void(float)>& setter, float v) { setter(v); }

// The plain loop: the same ease evaluated for the same number of values, written to the same floats through
// `Sink` (a pointer, or a setter like the tweens' own).
// With `Yoyo` each value's time runs through loops of `YoyoDuration`, every second one backwards.
template <class Sink, bool Yoyo = false> void BaselineLoop(benchmark::State& state, Sink (*sinkOf)(float*))
{
    const auto count = static_cast<std::size_t>(state.range(0));
    struct Running
    {
        Sink sink;
        float start;
        float end;
        float elapsed;
        float duration;
        bool backwards;
    };
    std::vector<float> values(count, 0.0f);
    std::vector<Running> running;
    running.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        running.push_back({sinkOf(&values[i]), 0.0f, 1.0f, 0.0f, Yoyo ? YoyoDuration : Duration, false});
    uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        for (Running& item : running)
        {
            item.elapsed += FrameDelta;
            if (Yoyo && item.elapsed >= item.duration)
            {
                item.elapsed -= item.duration;
                item.backwards = !item.backwards;
            }
            float fraction = item.elapsed / item.duration;
            if (Yoyo && item.backwards)
                fraction = 1.0f - fraction;
            float eased = EvaluateEase(Ease::OutQuad, fraction);
            Write(item.sink, item.start + (item.end - item.start) * eased);
        }
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state, count, allocations);
}

// Writes straight to the float.
void BM_TweenUpdateBaselineLoop(benchmark::State& state)
{
    BaselineLoop<float*>(state, [](float* value) { return value; });
}

// Writes through a std::function per value, as the tweens' setters do: what the engine adds beyond the caller's
// setter.
void BM_TweenUpdateBaselineSetters(benchmark::State& state)
{
    BaselineLoop<std::function<void(float)>>(
        state, [](float* value) { return std::function<void(float)>([value](float v) { *value = v; }); });
}

// The yoyo tweens' plain loops: straight to the float, and through a std::function per value.
void BM_TweenUpdateYoyoBaselineLoop(benchmark::State& state)
{
    BaselineLoop<float*, true>(state, [](float* value) { return value; });
}
void BM_TweenUpdateYoyoBaselineSetters(benchmark::State& state)
{
    BaselineLoop<std::function<void(float)>, true>(
        state, [](float* value) { return std::function<void(float)>([value](float v) { *value = v; }); });
}

// How many times the nested sequences' callbacks ran, per frame.
void CallbacksPerFrame(benchmark::State& state, const uint64_t& callbacks)
{
    state.counters["callbacks_per_frame"] = static_cast<double>(callbacks) / static_cast<double>(state.iterations());
}

// Sequences of three tweens, one of them inside a nested sequence, looping for ever; counted per tween.
void BM_NestedSequenceUpdate(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager::KillAll();
    std::vector<float> values(count, 0.0f);
    uint64_t callbacks = 0;
    auto tweenOf = [&](std::size_t i) {
        float* value = &values[i];
        auto tween = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f);
        tween->SetEase(Ease::OutQuad);
        return tween;
    };
    for (std::size_t i = 0; i + 2 < count; i += 3)
    {
        auto inner = Tweens::NewSequence();
        inner->Append(tweenOf(i)).AppendCallback([&callbacks] { ++callbacks; });
        auto outer = Tweens::NewSequence();
        outer->Append(inner).Join(tweenOf(i + 1)).Append(tweenOf(i + 2)).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager::Update(FrameDelta);
    callbacks = 0;
    uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        TweenManager::Update(FrameDelta);
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state, values.size(), allocations);
    CallbacksPerFrame(state, callbacks);
    TweenManager::KillAll();
}

// The plain loop of the nested sequences' work: per three floats one yoyo timeline of two seconds; each float
// written with the same ease while the timeline is within its second (and once more with its end or start value
// when the timeline leaves it), the callback called through a std::function when the timeline passes its time
// forwards (played backwards, the nested sequence does not call it).
void BM_NestedSequenceBaselineLoop(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    constexpr float LoopLength = 2.0f;
    // Where each float's tween lies on the timeline, and the callback's time.
    constexpr float SpanStart[3] = {0.0f, 0.0f, 1.0f};
    constexpr float CallbackAt = 1.0f;
    struct Group
    {
        float* values;
        double elapsed;
        float position;
        std::function<void()> callback;
    };
    std::vector<float> values(count, 0.0f);
    uint64_t callbacks = 0;
    std::vector<Group> groups;
    for (std::size_t i = 0; i + 2 < count; i += 3)
        groups.push_back({&values[i], 0.0, 0.0f, [&callbacks] { ++callbacks; }});
    auto frame = [&] {
        for (Group& group : groups)
        {
            group.elapsed += FrameDelta;
            const double loops = std::floor(group.elapsed / LoopLength);
            float position = static_cast<float>(group.elapsed - loops * LoopLength);
            if (static_cast<int64_t>(loops) % 2 == 1)
                position = LoopLength - position;
            const float last = group.position;
            group.position = position;
            for (int k = 0; k < 3; ++k)
            {
                const float local = position - SpanStart[k];
                const float lastLocal = last - SpanStart[k];
                if ((local < 0.0f && lastLocal < 0.0f) || (local > 1.0f && lastLocal > 1.0f))
                    continue;
                const float fraction = local < 0.0f ? 0.0f : (local > 1.0f ? 1.0f : local);
                group.values[k] = EvaluateEase(Ease::OutQuad, fraction);
            }
            if (last < CallbackAt && position >= CallbackAt)
                group.callback();
        }
    };
    frame();
    callbacks = 0;
    uint64_t allocations = Bench::AllocationCount();
    for (auto _ : state)
    {
        frame();
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state, count, allocations);
    CallbacksPerFrame(state, callbacks);
}

class Target : public Object
{
};

constexpr std::size_t KillBatch = 1000;

// 10,000 tweens on 10,000 targets; each timed kill finds its one tween through the index. Between timed batches
// the killed ones are made again (untimed).
void BM_KillByTarget(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager::KillAll();
    float sink = 0.0f;
    std::vector<Ptr<Target>> targets;
    for (std::size_t i = 0; i < count; ++i)
        targets.push_back(MakeObject<Target>());
    auto make = [&](std::size_t i) {
        Tweens::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0f, Duration)->SetTarget(targets[i]);
    };
    for (std::size_t i = 0; i < count; ++i)
        make(i);
    std::size_t next = 0;
    for (auto _ : state)
    {
        std::size_t first = next;
        for (std::size_t k = 0; k < KillBatch; ++k)
            benchmark::DoNotOptimize(TweenManager::Kill(targets[(first + k) % count].get()));
        state.PauseTiming();
        for (std::size_t k = 0; k < KillBatch; ++k)
            make((first + k) % count);
        next = (first + KillBatch) % count;
        state.ResumeTiming();
    }
    state.counters["ns_per_kill"] = benchmark::Counter(
        static_cast<double>(KillBatch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    TweenManager::KillAll();
}

// The plain loop: finding one target's tweens by walking all of them.
void BM_KillByTargetBaselineScan(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    TweenManager::KillAll();
    float sink = 0.0f;
    std::vector<Ptr<Target>> targets;
    std::vector<Ptr<Tween>> tweens;
    for (std::size_t i = 0; i < count; ++i)
    {
        targets.push_back(MakeObject<Target>());
        auto tween = Tweens::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1.0f, Duration);
        tween->SetTarget(targets[i]);
        tweens.push_back(tween);
    }
    std::size_t next = 0;
    for (auto _ : state)
    {
        for (std::size_t k = 0; k < KillBatch; ++k)
        {
            const Object* target = targets[(next + k) % count].get();
            int found = 0;
            for (const auto& tween : tweens)
                found += tween->Target().get() == target ? 1 : 0;
            benchmark::DoNotOptimize(found);
        }
        next = (next + KillBatch) % count;
    }
    state.counters["ns_per_kill"] = benchmark::Counter(
        static_cast<double>(KillBatch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    TweenManager::KillAll();
}

// Each framework row sits next to its baseline of the same size.
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdateBaselineLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdateBaselineSetters)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdateBaselineLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdateBaselineSetters)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdateYoyo)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdateYoyoBaselineLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdateYoyoBaselineSetters)->Arg(10000)->Unit(benchmark::kMicrosecond);
// Nested sequences are compared with the plain loop rows of the same size above and with their own plain loop.
BENCHMARK(BM_NestedSequenceUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NestedSequenceBaselineLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NestedSequenceUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NestedSequenceBaselineLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillByTarget)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillByTargetBaselineScan)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace TweenBench
