// Start-up through the loader controller: a root object and a controller in the first scene, a setup of 200
// items in 20 groups whose loadables each take one frame, stepped until the game is loaded.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/LayeredLoadGroups.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "core/loader/ILoadable.h"
#include "core/loader/LoadGroupDefinition.h"
#include "core/loader/LoadSetupDefinition.h"
#include "core/loader/LoaderUtils.h"
#include "core/loader/controller/BaseLoaderController.h"
#include "core/loader/controller/IGameLoader.h"
#include "core/loader/items/SerializedLoadItemDefinition.h"
#include "platform/PlatformModule.h"
#include "platform/diagnostics/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tasks/FrameWaits.h"

namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Loader::ALoadItemDefinition;
using Vesk::Loader::LoadGroupDefinition;
using Vesk::Loader::LoadSetupDefinition;

constexpr int kLayers = 5;         // groups of a layer depend on every group of the layer before
constexpr int kGroupsPerLayer = 4; // 20 groups
constexpr int kItemsPerGroup = 10; // 200 items; odd items depend on the item before them
constexpr int kDepth = kLayers * 2;

class OneFrameLoadable final : public Engine::Object, public Vesk::Loader::ILoadable
{
public:
    Engine::Task<> Load(Vesk::Loader::LoadProgressCallback progress) override { return Run(std::move(progress)); }

private:
    static Engine::Task<> Run(Vesk::Loader::LoadProgressCallback progress)
    {
        progress(0.5f);
        co_await Engine::Tasks::NextFrame();
        progress(1.0f);
    }
};

struct BenchSetup
{
    Engine::Ptr<LoadSetupDefinition> Setup;
    std::vector<Engine::Ptr<ALoadItemDefinition>> Items;

    BenchSetup()
    {
        Setup = Engine::MakeObject<LoadSetupDefinition>();
        Setup->SetUniqueID("BenchSetup");
        Setup->SetUnloadSceneOnComplete(false);
        Setup->SetGroups(Bench::MakeLayeredGroups({kLayers, kGroupsPerLayer, kItemsPerGroup}, [this](int index) {
            auto definition = Engine::MakeObject<Vesk::Loader::SerializedLoadItemDefinition>();
            definition->SetUniqueID("Item" + std::to_string(index));
            definition->SetTarget(Engine::MakeObject<OneFrameLoadable>());
            Items.push_back(definition);
            return definition;
        }));
    }

    ~BenchSetup()
    {
        for (const auto& item : Items)
            item->SetDependencies({});
    }
};

// One start-up in a fresh engine; answers the frames stepped after the one in which the controller started.
int RunOneStartup(const Engine::Ptr<LoadSetupDefinition>& setup)
{
    Engine::Runtime::ResetForTests();
    Engine::ResetPlatformServicesForTests();
    AGame::ResetStaticState();
    int frames = -1;
    {
        Engine::Runtime runtime;
        Engine::AttachPlatformServices(runtime);
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Boot"));
        Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
        Engine::GameObject::Create("Loader")->AddComponent<Vesk::Loader::BaseLoaderController>()->SetSetup(setup);
        runtime.RunFrame(); // the controller starts, the first layer's items start
        frames = 0;
        while (!(AGame::IsLoaded() && !AGame::IsServiceRegistered<Vesk::Loader::IGameLoader>()) &&
               frames <= 10 * kDepth)
        {
            runtime.RunFrame();
            ++frames;
        }
        runtime.Shutdown();
    }
    Engine::ResetPlatformServicesForTests();
    Engine::Runtime::ResetForTests();
    AGame::ResetStaticState();
    return frames;
}

// All groups at once: the frames after the start equal the dependency depth.
void BM_StartupParallel(benchmark::State& state)
{
    Engine::Logger::SetStderrEnabled(false);
    Engine::PreferenceStore::ResetGlobal();
    BenchSetup bench;
    int frames = 0;
    for (auto _ : state)
    {
        frames = RunOneStartup(bench.Setup);
        if (frames != kDepth)
        {
            state.SkipWithError("the start-up did not take the dependency depth in frames");
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["depth"] = kDepth;
    state.counters["items"] = static_cast<double>(bench.Items.size());
    Engine::Logger::SetStderrEnabled(true);
}
BENCHMARK(BM_StartupParallel)->Unit(benchmark::kMillisecond);

// The controller's progress, read as the display and the crash reporter do each frame, mid-way.
void BM_StartupProgressRead(benchmark::State& state)
{
    Engine::Logger::SetStderrEnabled(false);
    Engine::PreferenceStore::ResetGlobal();
    BenchSetup bench;
    Engine::Runtime::ResetForTests();
    Engine::ResetPlatformServicesForTests();
    AGame::ResetStaticState();
    {
        Engine::Runtime runtime;
        Engine::AttachPlatformServices(runtime);
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Boot"));
        Engine::GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
        auto controller = Engine::GameObject::Create("Loader")->AddComponent<Vesk::Loader::BaseLoaderController>();
        controller->SetSetup(bench.Setup);
        runtime.RunFrame();
        for (auto _ : state)
            benchmark::DoNotOptimize(controller->GetLoadingProgress());
        runtime.Shutdown();
    }
    Engine::ResetPlatformServicesForTests();
    Engine::Runtime::ResetForTests();
    AGame::ResetStaticState();
    Engine::Logger::SetStderrEnabled(true);
}
BENCHMARK(BM_StartupProgressRead)->Unit(benchmark::kNanosecond);

} // namespace
