// The root object's handler lists under churn: removing update handlers from long lists and the one-time
// end-of-frame callbacks of a busy frame, each next to a plain loop over the same number of items.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/globalmanager/HandlerList.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace HandlerBench
{

using Bench::BenchGame;
using Vesk::Core::GlobalManager::AEndOfFrameHandler;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::DefaultGame;
using Vesk::Core::GlobalManager::IUpdateHandler;

// Frames that start the root's frame routine.
constexpr int kStartFrames = 2;

class CountingUpdate : public Engine::Object, public IUpdateHandler
{
public:
    void OnUpdate() override { ++count; }
    int count = 0;
};

/// A callback target: the framework's own producers bind a member function of an object.
class Target : public Engine::Object
{
public:
    void Fire() { ++count; }
    int count = 0;
};

/// The baseline's end of frame: a plain vector of std::function, called once and emptied.
class FunctionQueue : public AEndOfFrameHandler
{
public:
    void OnEndOfFrame() override
    {
        for (const std::function<void()>& function : queued)
            function();
        queued.clear();
    }
    std::vector<std::function<void()>> queued;
};

void PerItem(benchmark::State& state, std::size_t items, const char* name)
{
    state.counters[name] = Bench::PerItem(static_cast<double>(items));
}

std::vector<Engine::Ptr<IUpdateHandler>> MakeUpdateHandlers(std::size_t count)
{
    std::vector<Engine::Ptr<IUpdateHandler>> handlers;
    handlers.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        handlers.push_back(Engine::MakeObject<CountingUpdate>());
    return handlers;
}

// Picks `count` distinct entries of `order` at random into its front (a partial shuffle).
void PickFront(std::vector<std::size_t>& order, std::size_t count, std::mt19937& random)
{
    for (std::size_t index = 0; index < count; ++index)
    {
        std::uniform_int_distribution<std::size_t> pick(index, order.size() - 1);
        std::swap(order[index], order[pick(random)]);
    }
}

std::vector<std::size_t> Identity(std::size_t count)
{
    std::vector<std::size_t> order(count);
    for (std::size_t index = 0; index < count; ++index)
        order[index] = index;
    return order;
}

// Up to 10,000 removals by `remove` of the handlers at random positions of `handlers`; between timed batches
// `add` puts the removed ones back (untimed), so every batch starts from all of them.
template <class Remove, class Add>
void RunRemovals(benchmark::State& state, const std::vector<Engine::Ptr<IUpdateHandler>>& handlers, Remove remove,
                 Add add)
{
    const std::size_t removals = std::min<std::size_t>(handlers.size(), 10000);
    std::mt19937 random(12345);
    auto order = Identity(handlers.size());
    for (auto _ : state)
    {
        state.PauseTiming();
        PickFront(order, removals, random);
        state.ResumeTiming();
        for (std::size_t index = 0; index < removals; ++index)
            remove(handlers[order[index]]);
        state.PauseTiming();
        for (std::size_t index = 0; index < removals; ++index)
            add(handlers[order[index]]);
        state.ResumeTiming();
    }
    PerItem(state, removals, "ns_per_removal");
}

// The removals of update handlers from the root's list of N.
void BM_RootRemoveUpdateHandler(benchmark::State& state)
{
    BenchGame bench{kStartFrames};
    const auto handlers = MakeUpdateHandlers(static_cast<std::size_t>(state.range(0)));
    for (const auto& handler : handlers)
        AGame::AddUpdateHandler(handler);
    RunRemovals(
        state, handlers, [](const Engine::Ptr<IUpdateHandler>& handler) { AGame::RemoveUpdateHandler(handler); },
        [](const Engine::Ptr<IUpdateHandler>& handler) { AGame::AddUpdateHandler(handler); });
}

// Baseline: the same removals from an unordered_set of the same handlers.
void BM_RootRemoveBaselineUnorderedSet(benchmark::State& state)
{
    const auto handlers = MakeUpdateHandlers(static_cast<std::size_t>(state.range(0)));
    std::unordered_set<Engine::Ptr<IUpdateHandler>> set(handlers.begin(), handlers.end());
    RunRemovals(
        state, handlers, [&set](const Engine::Ptr<IUpdateHandler>& handler) { set.erase(handler); },
        [&set](const Engine::Ptr<IUpdateHandler>& handler) { set.insert(handler); });
}

// One pass of a handler list over N update handlers (what the root runs every frame), per handler.
void BM_RootUpdatePass(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto handlers = MakeUpdateHandlers(count);
    Vesk::Core::GlobalManager::HandlerList<IUpdateHandler> list;
    for (const auto& handler : handlers)
        list.Add(handler);
    for (auto _ : state)
        list.ForEach([](IUpdateHandler& handler) { handler.OnUpdate(); });
    PerItem(state, count, "ns_per_handler");
}

// Baseline: a plain loop of the same virtual calls over a vector of the same handlers.
void BM_RootUpdatePassBaselineLoop(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto handlers = MakeUpdateHandlers(count);
    for (auto _ : state)
    {
        for (const auto& handler : handlers)
            handler->OnUpdate();
        benchmark::ClobberMemory();
    }
    PerItem(state, count, "ns_per_handler");
}

// One frame of `bench` in which N one-time end-of-frame calls, one per target as `make` builds it, are queued by
// `queue` and run.
template <class Make, class Queue>
void RunEndOfFrameCalls(benchmark::State& state, BenchGame& bench, Make make, Queue queue)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Engine::Ptr<Target>> targets;
    std::vector<std::invoke_result_t<Make&, const Engine::Ptr<Target>&>> calls;
    for (std::size_t index = 0; index < count; ++index)
    {
        targets.push_back(Engine::MakeObject<Target>());
        calls.push_back(make(targets.back()));
    }
    for (auto _ : state)
    {
        for (const auto& call : calls)
            queue(call);
        bench.runtime->RunFrame();
    }
    PerItem(state, count, "ns_per_callback");
}

// N distinct one-time end-of-frame callbacks (member functions of N objects) added and run.
void BM_RootEOFCallbacks(benchmark::State& state)
{
    BenchGame bench{kStartFrames};
    RunEndOfFrameCalls(
        state, bench, [](const Engine::Ptr<Target>& target) { return AGame::EOFCallback::Bind(target, &Target::Fire); },
        [](const AGame::EOFCallback& callback) { AGame::AddEOFCallback(callback); });
}

// The same with N lambdas, found again by their delegates' identity like member functions.
void BM_RootEOFLambdaCallbacks(benchmark::State& state)
{
    BenchGame bench{kStartFrames};
    RunEndOfFrameCalls(
        state, bench,
        [](const Engine::Ptr<Target>& target) { return AGame::EOFCallback([raw = target.get()] { raw->Fire(); }); },
        [](const AGame::EOFCallback& callback) { AGame::AddEOFCallback(callback); });
}

// Baseline: the same frame whose end-of-frame handler calls a vector of N std::function once.
void BM_RootEOFBaselineFunctions(benchmark::State& state)
{
    BenchGame bench{kStartFrames};
    auto queue = Engine::MakeObject<FunctionQueue>();
    bench.root->RegisterEndOfFrameHandler(queue);
    RunEndOfFrameCalls(
        state, bench,
        [](const Engine::Ptr<Target>& target) { return std::function<void()>([raw = target.get()] { raw->Fire(); }); },
        [&queue](const std::function<void()>& function) { queue->queued.push_back(function); });
}

// Each framework row sits next to its baseline of the same size.
BENCHMARK(BM_RootRemoveUpdateHandler)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootRemoveBaselineUnorderedSet)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootRemoveUpdateHandler)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootRemoveBaselineUnorderedSet)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootRemoveUpdateHandler)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootRemoveBaselineUnorderedSet)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_RootUpdatePass)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootUpdatePassBaselineLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootUpdatePass)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootUpdatePassBaselineLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_RootEOFCallbacks)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootEOFBaselineFunctions)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootEOFCallbacks)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootEOFBaselineFunctions)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootEOFLambdaCallbacks)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootEOFCallbacks)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RootEOFBaselineFunctions)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace HandlerBench
