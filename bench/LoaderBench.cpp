// Start-up of a load setup of 200 items in 20 groups, each item's content taking one frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/LayeredLoadGroups.h"
#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/LoadGroupDefinition.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/LoaderUtils.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tasks/FrameWaits.h"

namespace
{

using Vesk::Loader::ALoadItemDefinition;
namespace LoaderUtils = Vesk::Loader::LoaderUtils;
using Vesk::Loader::LoadGroupDefinition;
using Vesk::Loader::LoadSetupDefinition;

class FrameItem : public ALoadItemDefinition
{
public:
    bool IsValid() const override { return true; }
    Engine::Task<> LoadContent(Vesk::Loader::LoadProgressCallback progress) override
    {
        Engine::Ptr<FrameItem> self = SharedAs<FrameItem>();
        co_await Engine::Tasks::NextFrame();
        progress(1.0f);
    }
};

constexpr int kLayers = 4;         // groups of a layer depend on every group of the layer before
constexpr int kGroupsPerLayer = 5; // 20 groups
constexpr int kItemsPerGroup = 10; // 200 items; odd items depend on the item before them
constexpr int kDepth = kLayers * 2;

Engine::Ptr<LoadSetupDefinition> MakeSetup()
{
    auto setup = Engine::MakeObject<LoadSetupDefinition>();
    setup->SetGroups(Bench::MakeLayeredGroups({kLayers, kGroupsPerLayer, kItemsPerGroup}, [](int index) {
        auto definition = Engine::MakeObject<FrameItem>();
        definition->SetName("Item" + std::to_string(index));
        return definition;
    }));
    return setup;
}

void RunStartUp(benchmark::State& state, bool sequential, int expectedFrames)
{
    Engine::Logger::SetStderrEnabled(false);
    {
        Engine::Runtime runtime;
        Engine::SceneManager::CreateScene("Bench");
        LoaderUtils::SetDisableParallelLoad(sequential);
        Engine::Ptr<LoadSetupDefinition> setup = MakeSetup();
        int frames = 0;
        for (auto _ : state)
        {
            setup->Initialize();
            Engine::Task<> load = setup->Load();
            frames = 0;
            while (!load.IsCompleted() && frames <= expectedFrames)
            {
                runtime.RunFrame();
                ++frames;
            }
            setup->Terminate();
            if (!load.IsCompletedSuccessfully() || frames != expectedFrames)
            {
                state.SkipWithError("the load did not take the expected number of frames");
                break;
            }
        }
        state.counters["frames"] = frames;
        state.counters["items"] = kLayers * kGroupsPerLayer * kItemsPerGroup;
        LoaderUtils::SetDisableParallelLoad(false);
    }
    Engine::SceneManager::ResetForTests();
    Engine::Logger::SetStderrEnabled(true);
}

// All groups at once: frames to completion equal the dependency depth.
void BM_LoaderParallelStartUp(benchmark::State& state) { RunStartUp(state, false, kDepth); }
BENCHMARK(BM_LoaderParallelStartUp)->Unit(benchmark::kMicrosecond);

// One item after the other in topological order: one frame per item.
void BM_LoaderSequentialStartUp(benchmark::State& state)
{
    RunStartUp(state, true, kLayers * kGroupsPerLayer * kItemsPerGroup);
}
BENCHMARK(BM_LoaderSequentialStartUp)->Unit(benchmark::kMicrosecond);

// The topological sort of the 200 items alone.
void BM_LoaderSortLoadItems(benchmark::State& state)
{
    Engine::Ptr<LoadSetupDefinition> setup = MakeSetup();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoaderUtils::SortLoadItems(setup->GetAvailableLoadGroups()).size());
}
BENCHMARK(BM_LoaderSortLoadItems)->Unit(benchmark::kMicrosecond);

} // namespace
