// The root object's hot paths: service lookup and one frame of its handler lists.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace
{

using Bench::BenchGame;
using Vesk::Core::GlobalManager::AEndOfFrameHandler;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::DefaultGame;
using Vesk::Core::GlobalManager::IUpdateHandler;

class IBenchService
{
public:
    virtual ~IBenchService() = default;
    virtual int Value() const = 0;
};

class BenchService : public Engine::Object, public IBenchService
{
public:
    int Value() const override { return 1; }
};

class CountingUpdate : public Engine::Object, public IUpdateHandler
{
public:
    void OnUpdate() override { ++count; }
    int count = 0;
};

class CountingEndOfFrame : public AEndOfFrameHandler
{
public:
    void OnEndOfFrame() override { ++count; }
    int count = 0;
};

// Service<T>() of a registered interface key: one slot read and one shared-pointer copy, no allocation.
void BM_ServiceLookup(benchmark::State& state)
{
    BenchGame bench;
    AGame::RegisterService<IBenchService>(Engine::MakeObject<BenchService>());
    for (auto _ : state)
    {
        Engine::Ptr<IBenchService> service = AGame::Service<IBenchService>();
        benchmark::DoNotOptimize(service.get());
    }
}
BENCHMARK(BM_ServiceLookup);

// Service<T>() of a type that was never registered.
void BM_ServiceLookupMissing(benchmark::State& state)
{
    BenchGame bench;
    for (auto _ : state)
    {
        Engine::Ptr<BenchService> service = AGame::Service<BenchService>();
        benchmark::DoNotOptimize(service.get());
    }
}
BENCHMARK(BM_ServiceLookupMissing);

// One engine frame whose root drives 1,000 update handlers and 100 active end-of-frame handlers.
void BM_FrameWithHandlers(benchmark::State& state)
{
    constexpr int kUpdateHandlers = 1000;
    constexpr int kEndOfFrameHandlers = 100;
    BenchGame bench;
    std::vector<Engine::Ptr<CountingUpdate>> updates;
    for (int index = 0; index < kUpdateHandlers; ++index)
    {
        updates.push_back(Engine::MakeObject<CountingUpdate>());
        AGame::AddUpdateHandler(updates.back());
    }
    std::vector<Engine::Ptr<CountingEndOfFrame>> endOfFrame;
    for (int index = 0; index < kEndOfFrameHandlers; ++index)
    {
        endOfFrame.push_back(Engine::MakeObject<CountingEndOfFrame>());
        bench.root->RegisterEndOfFrameHandler(endOfFrame.back());
    }
    bench.runtime->RunFrames(2); // Start and first allocations out of the way

    for (auto _ : state)
        bench.runtime->RunFrame();

    state.counters["ns_per_handler"] = Bench::PerItem(kUpdateHandlers + kEndOfFrameHandlers);
}
BENCHMARK(BM_FrameWithHandlers)->Unit(benchmark::kMicrosecond);

// The same engine frame with an idle root: the baseline of the frame above.
void BM_FrameIdleRoot(benchmark::State& state)
{
    BenchGame bench;
    bench.runtime->RunFrames(2);
    for (auto _ : state)
        bench.runtime->RunFrame();
}
BENCHMARK(BM_FrameIdleRoot)->Unit(benchmark::kMicrosecond);

} // namespace
