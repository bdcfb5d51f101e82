// A whole mission played headless by the automatic player: the sample game's first mission from its start through
// its build phases and battles (fought out by the units) to the closed after-level window, on the level scene made
// in code, at a fixed frame time; frames per second of wall time and allocations per frame. Beside it, the same
// number of bare engine frames (a root object and nothing else) as the baseline. The frames of the battle states
// are timed one by one: their mean and 99th percentile, the mission's peak load, beside the bare frames' own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "bench/BenchSaveFolder.h"
#include "core/loader/ILoadable.h"
#include "currency/model/ICurrencyManager.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataSaveSource.h"
#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/autoplay/HeadlessGame.h"
#include "gameplay/autoplay/HeadlessMissions.h"
#include "gameplay/autoplay/HeadlessUnits.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/levelstates/ALevelState.h"
#include "gameplay/levelstates/LevelStateController.h"
#include "gameplay/units/GameplaySaveData.h"
#include "gameplay/worlds/WorldManager.h"
#include "platform/PlatformModule.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/random/Random.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/DataFolder.h"
#include "platform/tween/TweenManager.h"
#include "progression/modifiers/ModifierManager.h"

namespace
{

constexpr float kMissionFrame = 1.0f / 60.0f;
// A mission that has not closed after ten minutes of game time is reported as not played.
constexpr int kMissionFrameLimit = 60 * 600;

// The frames of the last mission played, for the baseline to run as many.
int& MissionFramesPlayed()
{
    static int frames = 2000;
    return frames;
}

// The game's services over the sample content, as the start-up loads them (currencies, modifiers, the player's
// units, the worlds), then the headless level's services; the save folder starts empty.
class HeadlessMissionGame
{
public:
    HeadlessMissionGame()
    {
        static Engine::RebootRegistry reboots;
        Cogfront::RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        // Every run starts from no save: the first mission again.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(Bench::SaveBenchRoot(), ignored))
            std::filesystem::remove_all(entry.path(), ignored);
        Engine::DataFolder::SetPersistentRoot(Bench::SaveBenchRoot());
        game = std::make_unique<Bench::BenchGame>(2);
        Engine::AttachPlatformServices(*game->runtime);
        database = std::make_unique<Engine::AssetDatabase>(COGFRONT_CONTENT_DIR);
        Engine::Addressables::SetDatabase(database.get());
        database->LoadAll();
        Engine::Task<> globalData = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        StepUntil([&globalData] { return globalData.IsCompleted(); });
        Vesk::Data::GlobalDataSaveSource::Install();
        Cogfront::GiveMeleeUnitsHeadlessTemplates(*database);

        services = Engine::GameObject::Create("Services");
        Engine::DontDestroyOnLoad(services);
        Load(AddService("gameplay/modifiers/ModifierManager")->GetComponent<Vesk::Modifiers::ModifierManager>());
        auto economy = AddService("loader/prefabs/Economy");
        Load(economy->GetComponentInChildren<Cogfront::CurrencyManager>());
        Load(AddService("gameplay/units/GameplaySaveDataManager")->GetComponent<Cogfront::GameplaySaveDataManager>());
        Load(AddService("gameplay/worlds/WorldManager")->GetComponent<Cogfront::WorldManager>());
        const auto installed = std::make_shared<Cogfront::HeadlessGameServices>();
        Engine::Task<bool> install = Cogfront::InstallHeadlessGame(
            services->transform(),
            {.MissionsPlayed =
                 database->Get<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable>(
                     "gameplay/missions/MissionsPlayed")},
            installed);
        StepUntil([&install] { return install.IsCompleted(); });
        ready = install.IsCompletedSuccessfully() && install.Result();
    }
    ~HeadlessMissionGame()
    {
        Engine::TweenManager::KillAll();
        if (Engine::IsAlive(services))
            Engine::DestroyImmediate(services);
        game->runtime->RunFrames(2);
        Vesk::Saving::DataContainers::DataContainerDefinition::DisposeContainerStorages();
        game.reset();
        database->Clear();
        Engine::Addressables::ResetForTests();
        Vesk::Data::GlobalData::ResetForTests();
        Bench::RestoreBenchGlobalData();
        Engine::Physics2D::ResetForTests();
        Engine::SceneManager::ClearBuildList();
    }

    // One mission by the greedy player; its frames, or -1 when it did not run to its end or was not the first.
    // The frames begun in a battle state add their milliseconds to `battleFrameMs`.
    int PlayMission(std::vector<double>& battleFrameMs)
    {
        Engine::Random::InitState(3);
        Engine::Task<std::vector<Cogfront::PlayedMission>> play =
            Cogfront::PlayHeadlessMissions({.Count = 1, .FrameLimit = kMissionFrameLimit}, nullptr);
        Engine::Weak<Cogfront::LevelStateController> states;
        for (int frame = 0; frame < kMissionFrameLimit + 600 && !play.IsCompleted(); ++frame)
        {
            // Looked up only while no level runs, so the battle frames pay for no search.
            Engine::Ptr<Cogfront::LevelStateController> controller = states.lock();
            if (controller == nullptr)
                states = controller = Engine::FindObjectOfType<Cogfront::LevelStateController>();
            const bool battle =
                controller != nullptr && controller->CurrentStateType() == Cogfront::LevelStateType::Battle;
            const auto start = std::chrono::steady_clock::now();
            game->runtime->RunFrame(kMissionFrame);
            if (battle)
                battleFrameMs.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (!play.IsCompletedSuccessfully() || play.Result().empty() || !play.Result().front().Ended ||
            play.Result().front().MissionIndex != 0)
            return -1;
        return play.Result().front().Frames;
    }

    bool ready = false;

private:
    template <class Done> void StepUntil(Done done)
    {
        for (int frame = 0; frame < kMissionFrameLimit + 600 && !done(); ++frame)
            game->runtime->RunFrame(kMissionFrame);
    }
    Engine::Ptr<Engine::GameObject> AddService(const char* prefab)
    {
        const auto object = Engine::Instantiate(database->Get<Engine::Prefab>(prefab), services->transform());
        return object != nullptr ? object : Engine::GameObject::Create(prefab, services->transform());
    }
    template <class T> void Load(const Engine::Ptr<T>& service)
    {
        if (service == nullptr)
            return;
        Engine::Task<> load = static_cast<Vesk::Loader::ILoadable&>(*service).Load(nullptr);
        StepUntil([&load] { return load.IsCompleted(); });
    }

    std::unique_ptr<Bench::BenchGame> game;
    std::unique_ptr<Engine::AssetDatabase> database;
    Engine::Ptr<Engine::GameObject> services;
};

void BM_WholeMission(benchmark::State& state)
{
    int64_t frames = 0;
    uint64_t allocations = 0;
    double seconds = 0.0;
    std::vector<double> battleFrameMs;
    battleFrameMs.reserve(1 << 16);
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            HeadlessMissionGame mission;
            if (!mission.ready)
            {
                state.SkipWithError("the level's services did not start");
                break;
            }
            state.ResumeTiming();
            const uint64_t allocationsBefore = Bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            const int played = mission.PlayMission(battleFrameMs);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            allocations += Bench::AllocationCount() - allocationsBefore;
            state.PauseTiming();
            if (played < 0)
            {
                state.SkipWithError("the first mission did not run to its end");
                break;
            }
            frames += played;
            MissionFramesPlayed() = played;
        }
        state.ResumeTiming();
    }
    if (frames > 0)
    {
        state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
        state.counters["fps"] = static_cast<double>(frames) / seconds;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
        state.counters["battle_frames"] =
            static_cast<double>(battleFrameMs.size()) / static_cast<double>(state.iterations());
        Bench::SetFrameTimeCounters(state, battleFrameMs, "battle_");
    }
}
BENCHMARK(BM_WholeMission)->Iterations(3)->Unit(benchmark::kMillisecond);

// The baseline: as many frames of a bare engine, a root object and nothing else.
void BM_WholeMission_BareEngineFramesBaseline(benchmark::State& state)
{
    Bench::BenchGame game(2);
    const int frames = MissionFramesPlayed();
    uint64_t allocations = 0;
    double seconds = 0.0;
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(frames) * 3);
    for (auto _ : state)
    {
        const uint64_t allocationsBefore = Bench::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame)
        {
            const auto frameStart = std::chrono::steady_clock::now();
            game.runtime->RunFrame(kMissionFrame);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += Bench::AllocationCount() - allocationsBefore;
    }
    const double total = static_cast<double>(frames) * static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    state.counters["fps"] = total / seconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / total;
    Bench::SetFrameTimeCounters(state, frameMs);
}
BENCHMARK(BM_WholeMission_BareEngineFramesBaseline)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
