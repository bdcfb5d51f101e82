#include "platform/tasks/TaskCombinators.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <benchmark/benchmark.h>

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

} // namespace
