// The save serializer: a save object of 10,000 entries written to text and read back, next to a bare nlohmann dump
// and parse of the same document.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/saving/ScriptableObjectConverter.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonTypeNameSerializationBinder.h"
#include "data/serialization/converters/EngineValueConverters.h"
#include "platform/reflection/TypeRegistry.h"

namespace
{

using Vesk::Serialization::JsonDescription;
using Vesk::Serialization::JsonSerializer;
using Vesk::Serialization::JsonSerializerSettings;

// Times a typed round trip against a text-only one on equal data. MakeSave supplies the object and
// SavingSerializerSettings the serializer for both benchmarks; the baseline uses them only before
// its loop, to build the document. SetEntryCounters gives both the same per-entry figure, so the
// difference between the rows is the cost of mapping between objects and JSON.
constexpr int ENTRY_COUNT = 10000;

struct BenchEntry
{
    std::string m_Id;
    int m_Count = 0;
    double m_Value = 0.0;
    bool m_Unlocked = false;
    // The names given here are the JSON keys, without the m_ prefix of the fields.
    static void DescribeJson(JsonDescription<BenchEntry>& json)
    {
        json.Member("Id", &BenchEntry::m_Id);
        json.Member("Count", &BenchEntry::m_Count);
        json.Member("Value", &BenchEntry::m_Value);
        json.Member("Unlocked", &BenchEntry::m_Unlocked);
    }
};

class BenchSave final : public Engine::Object
{
public:
    std::vector<BenchEntry> m_Entries;
    static void DescribeJson(JsonDescription<BenchSave>& json) { json.Member("Entries", &BenchSave::m_Entries); }
};

Engine::Ptr<BenchSave> MakeSave()
{
    auto save = std::make_shared<BenchSave>();
    // Entry 6 becomes "entry_6", 6, 1.5, true and entry 7 becomes "entry_7", 7, 1.75, false.
    // Multiples of 0.25 are exact in binary, so their decimal text stays short.
    for (int index = 0; index < ENTRY_COUNT; ++index)
        save->m_Entries.push_back(BenchEntry{"entry_" + std::to_string(index), index, index * 0.25, index % 3 == 0});
    return save;
}

// The shared save-file form: type names where classes differ, the engine value converters, the asset converter last.
JsonSerializerSettings SavingSerializerSettings()
{
    // Static because the settings and the asset converter are given its address, which must stay
    // valid after this function returns.
    static Engine::TypeRegistry types;
    JsonSerializerSettings settings;
    settings.Types = &types;
    settings.TypeNameHandling = Vesk::Serialization::TypeNameHandling::Auto;
    settings.SerializationBinder = std::make_shared<Vesk::Serialization::JsonTypeNameSerializationBinder>(types);
    settings.Converters = Vesk::Serialization::Converters::StandardEngineValueConverters();
    // Appended after the assignment above, which would otherwise overwrite it.
    settings.Converters.push_back(std::make_shared<Vesk::Saving::ScriptableObjectConverter>(&types));
    return settings;
}

void SetEntryCounters(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * ENTRY_COUNT);
    // The rate flag divides the entries by the measured time and the invert flag turns that into
    // time per entry. For example, 100 iterations are 1,000,000 entries; in 0.5 s that gives 500
    // ns each.
    state.counters["ns_per_entry"] = benchmark::Counter(static_cast<double>(state.iterations() * ENTRY_COUNT),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SaveSerializerRoundTrip(benchmark::State& state)
{
    const JsonSerializer serializer(SavingSerializerSettings());
    const Engine::Ptr<BenchSave> save = MakeSave();
    for (auto _ : state)
    {
        const std::string text = serializer.Serialize(save);
        // Builds a new object graph on each pass, so its allocation and release are part of the
        // measured time.
        auto loaded = serializer.Deserialize<Engine::Ptr<BenchSave>>(text);
        benchmark::DoNotOptimize(loaded);
    }
    SetEntryCounters(state);
}
BENCHMARK(BM_SaveSerializerRoundTrip)->Unit(benchmark::kMillisecond);

// The baseline: the same document, already built, dumped and parsed by nlohmann alone.
void BM_BareNlohmannDumpAndParse(benchmark::State& state)
{
    const JsonSerializer serializer(SavingSerializerSettings());
    // Built once outside the loop, so the conversion from objects is not timed.
    const Engine::Json document = serializer.ToJson(MakeSave());
    for (auto _ : state)
    {
        const std::string text = document.dump();
        auto parsed = Engine::Json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    SetEntryCounters(state);
}
BENCHMARK(BM_BareNlohmannDumpAndParse)->Unit(benchmark::kMillisecond);

} // namespace
