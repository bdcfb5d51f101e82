#include "bench/BenchCounters.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/TaskCombinators.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

using namespace Engine;

namespace
{

Task<int> ReturnAtOnce(int value) { co_return value; }

Task<int> AwaitOnce(Task<int> task) { co_return co_await task; }

// A coroutine that completes without waiting: frame + state, made and completed.
void BM_TaskCreateAndComplete(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
    {
        Task<int> task = ReturnAtOnce(++value);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TaskCreateAndComplete);

// A completion source made and completed, nobody waiting.
void BM_CompletionSourceCreateAndComplete(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
    {
        TaskCompletionSource<int> source;
        source.TrySetResult(++value);
        benchmark::DoNotOptimize(source.Task().Result());
    }
}
BENCHMARK(BM_CompletionSourceCreateAndComplete);

// A coroutine suspends on a completion source and is resumed by its completion (the whole round trip:
// source, coroutine frame, suspension, resumption, completion).
void BM_AwaitAndResumeViaCompletionSource(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
    {
        TaskCompletionSource<int> source;
        Task<int> awaiting = AwaitOnce(source.Task());
        source.TrySetResult(++value);
        benchmark::DoNotOptimize(awaiting.Result());
    }
}
BENCHMARK(BM_AwaitAndResumeViaCompletionSource);

// The baseline of the round trip above: the least a coroutine can do for it. Its own frame (allocated the
// same way), eager start, a suspension on a slot that is filled and resumed by hand, a result read back.
struct BareSlot
{
    std::coroutine_handle<> Waiting;
    int Value = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { Waiting = waiting; }
    int await_resume() const noexcept { return Value; }
};

struct BareTask
{
    struct promise_type
    {
        int Value = 0;
        BareTask get_return_object() noexcept
        {
            return BareTask{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_value(int value) noexcept { Value = value; }
        void unhandled_exception() const noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> Frame;
};

BareTask BareAwaitOnce(BareSlot* slot) { co_return co_await *slot; }

void BM_BareCoroutineAwaitAndResume(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
    {
        BareSlot slot;
        BareTask awaiting = BareAwaitOnce(&slot);
        slot.Value = ++value;
        slot.Waiting.resume();
        benchmark::DoNotOptimize(awaiting.Frame.promise().Value);
        awaiting.Frame.destroy();
    }
}
BENCHMARK(BM_BareCoroutineAwaitAndResume);

// Steady state: one long-lived coroutine awaits a completion source it made, is resumed by the source's
// completion, makes the next one and awaits again (source, await, completion, resumption; no frame made).
struct PendingSource
{
    TaskCompletionSource<int>* Source = nullptr;
    bool Stop = false;
};

Task<int> AwaitEachCompletion(PendingSource* pending)
{
    int sum = 0;
    while (!pending->Stop)
    {
        TaskCompletionSource<int> source;
        pending->Source = &source;
        Task<int> next = source.Task();
        sum += co_await next;
    }
    co_return sum;
}

void BM_AwaitCompletionSourceSteady(benchmark::State& state)
{
    PendingSource pending;
    Task<int> awaiting = AwaitEachCompletion(&pending);
    int value = 0;
    for (auto _ : state)
        pending.Source->TrySetResult(++value);
    pending.Stop = true;
    pending.Source->TrySetResult(0);
    benchmark::DoNotOptimize(awaiting.Result());
}
BENCHMARK(BM_AwaitCompletionSourceSteady);

// The baseline of the steady state above: a bare coroutine suspended on a slot, given a value and resumed by
// hand, suspending on the slot again.
BareTask BareAwaitEach(BareSlot* slot, const bool* stop)
{
    int sum = 0;
    while (!*stop)
        sum += co_await *slot;
    co_return sum;
}

void BM_BareCoroutineResumeSteady(benchmark::State& state)
{
    BareSlot slot;
    bool stop = false;
    BareTask awaiting = BareAwaitEach(&slot, &stop);
    int value = 0;
    for (auto _ : state)
    {
        slot.Value = ++value;
        slot.Waiting.resume();
    }
    stop = true;
    slot.Waiting.resume();
    benchmark::DoNotOptimize(awaiting.Frame.promise().Value);
    awaiting.Frame.destroy();
}
BENCHMARK(BM_BareCoroutineResumeSteady);

// Ten pending sources joined by WhenAll, then completed one by one.
void BM_WhenAllOfTen(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
    {
        std::vector<TaskCompletionSource<int>> sources(10);
        std::vector<Task<int>> tasks;
        tasks.reserve(sources.size());
        for (TaskCompletionSource<int>& source : sources)
            tasks.push_back(source.Task());
        Task<std::vector<int>> all = Tasks::WhenAll(std::move(tasks));
        for (TaskCompletionSource<int>& source : sources)
            source.TrySetResult(++value);
        benchmark::DoNotOptimize(all.Result().size());
    }
}
BENCHMARK(BM_WhenAllOfTen);

// Reports the measured time per frame divided by `count`: nanoseconds per pending wait.
void CountPerWait(benchmark::State& state, std::int64_t count)
{
    state.counters["ns_per_wait"] = Bench::PerItem(static_cast<double>(count));
}

// One engine frame with N task waits pending, none due: a third each of frame counts, scaled seconds and
// real seconds, all far in the future.
void BM_PendingTaskWaitsFrame(benchmark::State& state)
{
    const std::int64_t count = state.range(0);
    Logger::SetStderrEnabled(false);
    {
        Runtime runtime;
        std::vector<Task<>> waits;
        waits.reserve(static_cast<std::size_t>(count));
        for (std::int64_t index = 0; index < count; ++index)
        {
            switch (index % 3)
            {
            case 0:
                waits.push_back(Tasks::DelayFrame(1'000'000'000));
                break;
            case 1:
                waits.push_back(Tasks::Delay(1.0e9));
                break;
            default:
                waits.push_back(Tasks::Delay(1.0e9, true));
                break;
            }
        }
        runtime.RunFrames(2);

        for (auto _ : state)
            runtime.RunFrame();

        CountPerWait(state, count);
        state.counters["pending"] = static_cast<double>(runtime.PendingScheduledCount());
    }
    Logger::SetStderrEnabled(true);
}
BENCHMARK(BM_PendingTaskWaitsFrame)->Arg(1000)->Arg(10000)->Arg(100000);

// The baseline of a frame over pending waits: touch each of N heap objects once, one comparison each.
void BM_PendingWaitsPlainLoop(benchmark::State& state)
{
    struct PlainWait
    {
        int DueFrame;
    };
    const std::int64_t count = state.range(0);
    std::vector<std::unique_ptr<PlainWait>> waits;
    waits.reserve(static_cast<std::size_t>(count));
    for (std::int64_t index = 0; index < count; ++index)
        waits.push_back(std::make_unique<PlainWait>(PlainWait{1'000'000'000}));
    int frame = 0;

    for (auto _ : state)
    {
        ++frame;
        int due = 0;
        for (const std::unique_ptr<PlainWait>& wait : waits)
            due += wait->DueFrame <= frame ? 1 : 0;
        benchmark::DoNotOptimize(due);
    }

    CountPerWait(state, count);
}
BENCHMARK(BM_PendingWaitsPlainLoop)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace
