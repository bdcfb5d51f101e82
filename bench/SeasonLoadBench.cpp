// The seasons' load: 20 running seasons of 5 module templates each refreshed from their definitions, every template
// copied through its JSON form and every season and module initialised, next to serialising those templates with the
// save serializer and parsing their text alone.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchSaveFolder.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/saving/dirty/SavingManager.h"
#include "data/serialization/JsonSerializer.h"
#include "liveops/LiveopsModule.h"
#include "liveops/seasons/SeasonDefinition.h"
#include "liveops/seasons/SeasonGenerators.h"
#include "liveops/seasons/SeasonModules.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/timers/TimerManager.h"
#include "progression/timers/TimerUtils.h"

namespace
{

using namespace Vesk::Seasonality;

// Registers in-memory season and module ID definitions as the global data source, then times two
// loops over the same 100 module templates. SeasonBench is the shared fixture: its constructor
// fills two translators and the template list and installs the source, and its destructor tears
// the saving state down again. The first benchmark drives a SeasonalityManager, which needs a
// loaded timer service and a save container before it can load. The second hands the fixture's
// templates straight to the global serializer. Both count templates as items, so their rates
// compare directly.
constexpr int SEASON_COUNT = 20;
constexpr int TEMPLATES_PER_SEASON = 5;

// Shares ownership of both translators, so they stay alive for as long as the storage holds this
// source, even past the fixture's own members.
class SeasonBenchGlobalData final : public Vesk::Saving::IGlobalDataSource
{
public:
    SeasonBenchGlobalData(Engine::Ptr<SeasonDefinitionTranslator> definitions,
                          Engine::Ptr<SeasonModuleIDTranslator> ids)
        : _definitions(std::move(definitions)), _ids(std::move(ids))
    {
    }
    // Can be true from the start because SeasonBench fills both translators before it creates this
    // source.
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const Vesk::Saving::IConverterProvider>> ConverterProviders() const override
    {
        return {_definitions, _ids};
    }

private:
    Engine::Ptr<SeasonDefinitionTranslator> _definitions;
    Engine::Ptr<SeasonModuleIDTranslator> _ids;
};

// Twenty definitions, each of one season running now with five timed module templates of their own windows.
struct SeasonBench
{
    SeasonBench()
    {
        Bench::SaveBenchRoot();
        Vesk::LiveOps::RegisterLiveopsModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        // The IDs come first because the modules built below fetch theirs from this translator by
        // index.
        for (int index = 0; index < TEMPLATES_PER_SEASON; ++index)
        {
            auto id = Engine::MakeObject<SeasonModuleID>();
            id->SetSaveID("module_" + std::to_string(index));
            ids->AddDefinition(id);
        }
        // Read once, so all seasons share the same dates: each began one day ago and, at ten days
        // long, ends nine days from now.
        const Engine::DateTime now = Vesk::Timer::TimerUtils::UtcNow();
        const Engine::TimeSpan day(Engine::TimeSpans::TICKS_PER_DAY);
        for (int season = 0; season < SEASON_COUNT; ++season)
        {
            auto preset = Engine::MakeObject<UniqueSeasonPreset>();
            preset->SetID("Season_" + std::to_string(season));
            preset->SetStartDate(now - day);
            preset->SetDuration(10 * day);
            std::vector<Engine::Ptr<ASeasonModule>> modules;
            for (int index = 0; index < TEMPLATES_PER_SEASON; ++index)
            {
                auto module = Engine::MakeObject<TimedSeasonModule>();
                module->SetID(ids->Definitions()[static_cast<size_t>(index)]);
                // The windows nest inside the ten-day season. Index 0 spans all of it, while index
                // 4 runs from day 4 to day 6. With the season one day old, index 1 opens right at
                // the captured time and indexes 2 to 4 open one to three days later.
                module->SetWindow({TimeAnchor::Start, index * day}, {TimeAnchor::End, -index * day});
                modules.push_back(module);
                // Holds the same object the definition gets, not a copy, so the baseline
                // serialises exactly the templates that the seasons are made from.
                templates.push_back(module);
            }
            auto definition = Engine::MakeObject<SeasonDefinition>();
            definition->SetSaveID("season_" + std::to_string(season));
            definition->SetPresets({preset});
            definition->SetModulesTemplates(std::move(modules));
            definitions->AddDefinition(definition);
        }
        // The source is replaced before the serializer is cleared, so that the next serializer
        // requested is built with these translators as converter providers.
        Vesk::Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<SeasonBenchGlobalData>(definitions, ids));
        Vesk::Saving::AJsonDataStorage::ClearJsonSerializer();
    }
    // The body runs before the members are destroyed, so the translators and templates still exist
    // during this teardown.
    ~SeasonBench()
    {
        Vesk::Saving::DataContainers::DataContainerDefinition::DisposeContainerStorages();
        Vesk::Saving::Dirty::SavingManager::ClearInstance();
        Bench::RestoreBenchGlobalData();
    }

    // These initialisers run before the constructor body, which can therefore add definitions at
    // once.
    Engine::Ptr<SeasonDefinitionTranslator> definitions = Engine::MakeObject<SeasonDefinitionTranslator>();
    Engine::Ptr<SeasonModuleIDTranslator> ids = Engine::MakeObject<SeasonModuleIDTranslator>();
    std::vector<Engine::Ptr<ASeasonModule>> templates;
};

void BM_SeasonLoadWithModuleCopies(benchmark::State& state)
{
    // Declared before the fixture and so destroyed after it: the game outlives the fixture's
    // teardown.
    Bench::BenchGame game(2);
    SeasonBench bench;
    // No frames are stepped here, so the load has to finish within the call; a task still pending
    // counts as a failure.
    auto timers = Engine::GameObject::Create("Timers")->AddComponent<Vesk::Timer::TimerManager>();
    if (!timers->Load(nullptr).IsCompletedSuccessfully())
        state.SkipWithError("the timer service did not load");
    // A file of its own for every run, so that no run reads the seasons an earlier one saved.
    static int runs = 0;
    // The library may call this function several times while it settles on an iteration count. The
    // static counter carries on across those calls, giving season-load-1, season-load-2 and so on.
    auto container = Engine::MakeObject<Vesk::Saving::DataContainers::DataContainerDefinition>();
    container->SetUniqueFilePath("season-load-" + std::to_string(++runs));
    auto variable = Engine::MakeObject<SeasonalitySaveDataContainer>();
    variable->SetSaveID("seasonality");
    variable->SetContainerDefinition(container);
    auto manager = Engine::GameObject::Create("Seasons")->AddComponent<SeasonalityManager>();
    manager->SetSaveDataContainer(variable);
    manager->SetUpdaterSources(bench.definitions, nullptr);
    // One preset per definition should give 20 seasons. SkipWithError does not return: it makes
    // the loop below run zero times, so the cleanup at the end is still reached.
    if (!manager->Load(nullptr).IsCompletedSuccessfully() ||
        manager->GetSeasons().size() != static_cast<size_t>(SEASON_COUNT))
        state.SkipWithError("the seasons did not load");
    for (auto _ : state)
    {
        manager->RefreshSeasons(true);
        benchmark::DoNotOptimize(manager->GetSeasons().back()->Modules().back());
    }
    // One refresh counts as 20 * 5 = 100 items.
    state.SetItemsProcessed(state.iterations() * SEASON_COUNT * TEMPLATES_PER_SEASON);
    // Destroyed in reverse order of creation, the manager before the timers, and while the fixture
    // is still alive.
    Engine::DestroyImmediate(manager->gameObject());
    Engine::DestroyImmediate(timers->gameObject());
}
BENCHMARK(BM_SeasonLoadWithModuleCopies)->Unit(benchmark::kMicrosecond);

// The plain JSON work of the copies alone: each template written by the save serializer and its text parsed.
void BM_SeasonModuleJsonBaseline(benchmark::State& state)
{
    SeasonBench bench;
    // Must be fetched after the fixture is built, since the fixture installs the data source and
    // clears the previous serializer.
    const auto serializer = Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer();
    for (auto _ : state)
        for (const auto& moduleTemplate : bench.templates)
        {
            // Both the writing and the parsing are timed, but no module object is rebuilt from the
            // parsed JSON.
            Engine::Json parsed = Engine::ParseJson(serializer->Serialize(moduleTemplate));
            benchmark::DoNotOptimize(parsed);
        }
    state.SetItemsProcessed(state.iterations() * SEASON_COUNT * TEMPLATES_PER_SEASON);
}
BENCHMARK(BM_SeasonModuleJsonBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
