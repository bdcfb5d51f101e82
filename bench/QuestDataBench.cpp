// Saving the quest data: a QuestDataSO holding 1,000 archived quests written by the save serializer (quests by their
// type names, definitions by their save ids through the translator), next to dumping an equal plain JSON tree.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchSaveFolder.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonDescription.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "liveops/LiveopsModule.h"
#include "liveops/quests/AQuestInstance.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestDefinitionsTranslator.h"
#include "platform/json/Json.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "rewards/core/ARewardInstance.h"

namespace
{

using namespace Vesk::QuestSystem;

// Builds one set of archived quests in two shapes, a live save object and a hand-written JSON
// tree, and times turning each into text. Small concrete quest, reward and definition types are
// registered with the reflection registry, because the serializer needs their type names and
// contracts. A translator that knows the definitions is installed as the global data source before
// the serializer is requested. Both benchmarks run the same setup, report the byte count of their
// text and put the global data back at the end.
constexpr int ARCHIVED_QUEST_COUNT = 1000;
constexpr int BENCH_DEFINITION_COUNT = 20;

class BenchQuestReward final : public Vesk::Rewards::ARewardInstance
{
public:
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GetCopy(bool) const override
    {
        return Engine::MakeObject<BenchQuestReward>();
    }
    static void DescribeJson(Vesk::Serialization::JsonDescription<BenchQuestReward>& json)
    {
        // Goes through a getter and a setter because the claimed flag is kept by the base class. A
        // new reward is expected to write false, as the plain tree does.
        json.Property(
            "claimed", [](const BenchQuestReward& reward) { return reward.IsClaimed(); },
            [](BenchQuestReward& reward, bool claimed) { reward.SetIsClaimed(claimed); });
    }
};

// A quest with fixed answers for completion and progress, so the integer in its save data is what
// differs in its own state from one quest to the next.
class BenchCountQuest final : public AQuestInstanceOf<PrimitiveQuestSaveData<int>>
{
public:
    using AQuestInstanceOf::AQuestInstanceOf;
    bool IsCompleted() const override { return true; }
    float CurrentProgress() const override { return 1.0f; }
    std::string GetProgressText() const override { return "1/1"; }
    static void DescribeJson(Vesk::Serialization::JsonDescription<BenchCountQuest>& json)
    {
        // Adds no fields of its own: what is written comes from the base description, and the type
        // name comes from the attribute given at registration.
        json.Base<AQuestInstanceOf<PrimitiveQuestSaveData<int>>>();
    }
};

// Exists for its save id, which a saved quest holds in place of the definition. The null results
// are enough because the setup creates quests and rewards directly and never through a definition.
class BenchQuestDefinition final : public AQuestDefinition
{
public:
    Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> RewardGenerator() const override { return nullptr; }
    Engine::Ptr<Vesk::Localization::LocalizedString> TitleLocalized() const override { return nullptr; }
    Engine::Ptr<AQuestInstance> CreateInstance() override { return nullptr; }
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> GenerateReward() override { return nullptr; }
    int32_t QuestPointsForCompletion() const override { return 1; }
};

class BenchQuestGlobalData final : public Vesk::Saving::IGlobalDataSource
{
public:
    explicit BenchQuestGlobalData(Engine::Ptr<Data::QuestDefinitionsTranslator> translator)
        : _translator(std::move(translator))
    {
    }
    // Can be true from the start, since the translator gets its definitions before this source is
    // installed.
    bool IsGlobalDataLoaded() const override { return true; }
    std::vector<std::shared_ptr<const Vesk::Saving::IConverterProvider>> ConverterProviders() const override
    {
        return {_translator};
    }

private:
    // Shared ownership keeps the translator alive for as long as this source is installed, even
    // after the benchmark's own data is gone.
    Engine::Ptr<Data::QuestDefinitionsTranslator> _translator;
};

void RegisterBenchQuestTypes()
{
    using namespace Vesk::Serialization;
    auto& types = Engine::TypeRegistry::Global();
    // Runs on every call, ahead of the early return below, so it has to accept being repeated on
    // the same registry.
    Vesk::LiveOps::RegisterLiveopsModule(types, Engine::RebootRegistry::Global());
    // Both benchmarks come through here, and the library may run each one several times to settle
    // its iteration count. The module in the global registry marks the types as already added.
    if (types.FindModule("quest_bench") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{"quest_bench", "QuestBench", false, {"Vesk.LiveOps", "Vesk.Data"}});
    types.Register<BenchQuestReward>("QuestBench.BenchQuestReward")
        .Base<Vesk::Rewards::ARewardInstance>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qb_reward"))
        .Attribute(JsonContractAttribute::Of<BenchQuestReward>());
    types.Register<BenchQuestDefinition>("QuestBench.BenchQuestDefinition").Base<AQuestDefinition>().Factory();
    types.Register<BenchCountQuest>("QuestBench.BenchCountQuest")
        .Base<AQuestInstance>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("qb_count"))
        .Attribute(JsonContractAttribute::Of<BenchCountQuest>());
}

// Holds both shapes together with the translator their definitions are registered in, so one setup
// call serves either benchmark.
struct QuestBenchData
{
    Engine::Ptr<Data::QuestDefinitionsTranslator> translator;
    Engine::Ptr<Data::QuestDataSO> data;
    Engine::Json plain;
};

// The same 1,000 archived quests as a save object and as the plain tree its text holds.
QuestBenchData MakeQuestBenchData()
{
    // Must come first: the types need their names and contracts before anything is serialized.
    RegisterBenchQuestTypes();
    QuestBenchData bench;
    std::vector<Engine::Ptr<AQuestDefinition>> definitions;
    for (int index = 0; index < BENCH_DEFINITION_COUNT; ++index)
    {
        auto definition = Engine::MakeObject<BenchQuestDefinition>();
        definition->SetSaveID("quest_def_" + std::to_string(index));
        definitions.push_back(definition);
    }
    bench.translator = Engine::MakeObject<Data::QuestDefinitionsTranslator>();
    bench.translator->SetDefinitions(definitions);
    // The source is replaced before the serializer is cleared, so the serializer requested
    // afterwards is made with this translator and not with the converters of an earlier source.
    Vesk::Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<BenchQuestGlobalData>(bench.translator));
    Vesk::Saving::AJsonDataStorage::ClearJsonSerializer();
    bench.data = Engine::MakeObject<Data::QuestDataSO>();
    Engine::Json archive = Engine::Json::array();
    for (int index = 0; index < ARCHIVED_QUEST_COUNT; ++index)
    {
        // Twenty definitions are shared in rotation, 50 quests each. Quest 27 gets quest_def_7,
        // while its value and completion time are both 27.
        const auto& definition = definitions[static_cast<std::size_t>(index % BENCH_DEFINITION_COUNT)];
        // Made as a read save makes them: no engagement time is asked for.
        auto quest = std::make_shared<BenchCountQuest>();
        quest->SetDefinition(definition);
        quest->SetReward(Engine::MakeObject<BenchQuestReward>());
        quest->SaveData().SetCurrentValue(index);
        quest->SetTimeCompleted(index);
        bench.data->AddQuest(quest, "daily");
        // Mirrors by hand what the serializer writes for one quest. A change to the saved fields
        // or to the values set above has to be repeated here, or the two benchmarks no longer
        // write equal data.
        archive.push_back({{"$type", "qb_count"},
                           {"def", definition->SaveID()},
                           {"rew", {{"$type", "qb_reward"}, {"claimed", false}}},
                           {"new", false},
                           {"tRec", 0},
                           {"tCom", index},
                           {"saveData", {{"val", index}}}});
    }
    // Archives the whole category in one go after all quests were added as current ones. This is
    // why the plain tree has them under the archive and leaves an empty daily list among the
    // current quests.
    bench.data->ArchiveQuests("daily");
    bench.plain = {{"archive", {{"daily", archive}}},
                   {"currQuests", {{"daily", Engine::Json::array()}}},
                   {"rsts", Engine::Json::object()},
                   {"catData", Engine::Json::object()},
                   {"migrated", true}};
    return bench;
}

void BM_QuestDataSaveWithArchive(benchmark::State& state)
{
    const QuestBenchData bench = MakeQuestBenchData();
    // Has to follow the setup, which clears the global serializer.
    const auto serializer = Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        std::string text = serializer->Serialize(*bench.data);
        bytes = text.size();
        // Makes the text count as used, so the optimizer cannot drop the work that produced it.
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // Counts quests, not saves: 10 iterations are 10,000 items, which makes the item rate
    // comparable with the baseline's.
    state.SetItemsProcessed(state.iterations() * ARCHIVED_QUEST_COUNT);
    // The setup replaced process-wide state, which would otherwise carry over into benchmarks that
    // run later.
    Bench::RestoreBenchGlobalData();
}
BENCHMARK(BM_QuestDataSaveWithArchive)->Unit(benchmark::kMicrosecond);

void BM_QuestDataPlainJsonBaseline(benchmark::State& state)
{
    const QuestBenchData bench = MakeQuestBenchData();
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        // Only the dump is timed. The tree was finished during setup, so no quest, definition or
        // converter is touched here.
        std::string text = Engine::ToJsonText(bench.plain);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * ARCHIVED_QUEST_COUNT);
    Bench::RestoreBenchGlobalData();
}
BENCHMARK(BM_QuestDataPlainJsonBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
