// A 500-key remote data bundle (1 MB) imported through three single-asset parsers and the holder, against parsing
// the same texts alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "backend/remotedata/DataParserDefinitionsProvider.h"
#include "backend/remotedata/RemoteDataHolder.h"
#include "backend/remotedata/UniversalDataParser.h"
#include "bench/BenchGame.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonDescription.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/PlatformModule.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"

namespace
{

using namespace Vesk::RemoteData;

// Generates 500 small JSON texts of equal length and times importing them into assets, next to
// merely parsing them. Three parsers each map 100 keys to assets of their own, and the holder
// joins them in one provider that imports a bundle per iteration. The texts are built once and
// shared by the iterations. Both benchmarks report through the same counters, so their times per
// key can be compared directly.
constexpr int kRemoteBundleKeys = 500;
constexpr int kRemoteParsedKeysPerParser = 100;
constexpr size_t kRemoteEntryBytes = 2000;

// The asset that a text is read into. The names in its description must match the keys written by
// the text generator, underscore included.
class RemoteBenchTuning final : public Engine::ScriptableObject
{
public:
    int m_Health = 0;
    double m_Speed = 0.0;
    std::string m_Notes;
    static void DescribeJson(Vesk::Serialization::JsonDescription<RemoteBenchTuning>& json)
    {
        json.Member("_Health", &RemoteBenchTuning::m_Health);
        json.Member("_Speed", &RemoteBenchTuning::m_Speed);
        json.Member("_Notes", &RemoteBenchTuning::m_Notes);
    }
};

std::shared_ptr<RemoteDataEntries> RemoteBenchEntries()
{
    auto entries = std::make_shared<RemoteDataEntries>();
    for (int index = 0; index < kRemoteBundleKeys; ++index)
    {
        std::string text =
            "{\"_Health\":" + std::to_string(index) + ",\"_Speed\":" + std::to_string(index) + ".5,\"_Notes\":\"";
        // Pads the notes so that each text is exactly 2000 bytes, whatever the length of its
        // numbers. For index 0 the opening part has 36 characters, so 1962 are added and the
        // closing quote and brace make 2000. The subtraction is unsigned, so the entry size must
        // stay above the opening part plus two.
        text.append(kRemoteEntryBytes - text.size() - 2, 'n');
        text += "\"}";
        entries->emplace("key_" + std::to_string(index), std::move(text));
    }
    return entries;
}

Engine::TypeRegistry& RemoteBenchTypes()
{
    // A registry of its own, apart from the global one. It is static because the serializer
    // settings keep a pointer to it and because repeated runs should find the type already
    // registered.
    static Engine::TypeRegistry types;
    if (types.Find<RemoteBenchTuning>() == nullptr)
    {
        Engine::RegisterPlatformTypes(types);
        types.Register<RemoteBenchTuning>("Bench.RemoteBenchTuning")
            .Base<Engine::ScriptableObject>()
            .Factory()
            .Attribute(Vesk::Serialization::JsonContractAttribute::Of<RemoteBenchTuning>());
    }
    return types;
}

void SetRemoteBundleCounters(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kRemoteBundleKeys * kRemoteEntryBytes));
    // An inverted rate gives time per key: an iteration of 1 ms over 500 keys comes out as 2
    // microseconds.
    state.counters["ns_per_key"] = benchmark::Counter(static_cast<double>(state.iterations() * kRemoteBundleKeys),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RemoteDataImportThroughParsers(benchmark::State& state)
{
    Bench::BenchGame game;
    Vesk::Serialization::JsonSerializerSettings settings;
    settings.Types = &RemoteBenchTypes();
    // As the import's own serializer: what the text names replaces the field's value.
    settings.ObjectCreationHandling = Vesk::Serialization::ObjectCreationHandling::Replace;
    const Vesk::Serialization::JsonSerializer serializer(settings);
    const std::shared_ptr<RemoteDataEntries> entries = RemoteBenchEntries();

    auto provider = Engine::MakeObject<DataParserDefinitionsProvider>();
    std::vector<Engine::Ptr<ADataParser<>>> parsers;
    std::vector<Engine::Ptr<RemoteBenchTuning>> assets;
    for (int parserIndex = 0; parserIndex < 3; ++parserIndex)
    {
        auto parser = Engine::MakeObject<UniversalDataParser>();
        parser->m_UniqueID = "parser_" + std::to_string(parserIndex);
        for (int key = 0; key < kRemoteParsedKeysPerParser; ++key)
        {
            auto asset = Engine::MakeObject<RemoteBenchTuning>();
            assets.push_back(asset);
            // The parsers take neighbouring ranges without overlap: parser 2 with key 5 maps
            // key_205. Together they cover key_0 to key_299, and the other 200 keys have no asset.
            parser->m_Definitions.push_back(
                {"key_" + std::to_string(parserIndex * kRemoteParsedKeysPerParser + key), asset});
        }
        parsers.push_back(parser);
    }
    // Listed after the three parsers, as the one entry without definitions of its own.
    parsers.push_back(Engine::MakeObject<RemoteDataHolder>());
    provider->SetDefinitions(parsers);

    for (auto _ : state)
    {
        // The bundle records which keys were consumed, so every iteration needs a new one. The
        // entries behind it are shared, not generated again.
        RemoteDataBundle bundle(entries);
        provider->Import(&serializer, &bundle);
        benchmark::DoNotOptimize(bundle.ConsumedKeys().size());
    }
    // The last asset belongs to key_299, whose text carries health 299. An asset that was never
    // written still has 0, so a run that imported nothing is reported as an error.
    if (assets.back()->m_Health != 3 * kRemoteParsedKeysPerParser - 1)
        state.SkipWithError("the last parsed asset was not populated");
    SetRemoteBundleCounters(state);
}
BENCHMARK(BM_RemoteDataImportThroughParsers)->Unit(benchmark::kMillisecond);

// The baseline: every text of the bundle parsed, nothing written.
void BM_RemoteDataParseTextsBaseline(benchmark::State& state)
{
    const std::shared_ptr<RemoteDataEntries> entries = RemoteBenchEntries();
    for (auto _ : state)
        for (const auto& [key, text] : *entries)
        {
            // Result and error text are made anew for each entry, so creating and destroying the
            // parsed tree is part of the baseline's time.
            Engine::Json parsed;
            std::string error;
            benchmark::DoNotOptimize(Engine::TryParseJson(text, parsed, error));
            benchmark::DoNotOptimize(parsed);
        }
    SetRemoteBundleCounters(state);
}
BENCHMARK(BM_RemoteDataParseTextsBaseline)->Unit(benchmark::kMillisecond);

} // namespace
