// Resolving saved references: 10,000 saved IDs looked up in a translator of 1,000 definitions through its index
// (kept, and rebuilt on every pass), next to the plain scan of the list in order that the index stands in for.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/definitiontranslation/SavedDefinition.h"

namespace
{

using Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator;
using Vesk::Saving::DefinitionTranslation::SavedDefinition;

constexpr int DEFINITION_COUNT = 1000;
constexpr int REFERENCE_COUNT = 10000;

class BenchTranslator final : public ADefinitionsTranslator<SavedDefinition, BenchTranslator>
{
public:
    // Lets a pass start from a stale index.
    void Reindex() { DefinitionsChanged(); }
};

// Saved IDs share a long prefix, as authored ones do ("gear_weapon_0412").
std::string SaveIDOf(int index) { return "gear_weapon_" + std::to_string(index); }

Engine::Ptr<BenchTranslator> MakeTranslator()
{
    std::vector<Engine::Ptr<SavedDefinition>> definitions;
    definitions.reserve(DEFINITION_COUNT);
    for (int index = 0; index < DEFINITION_COUNT; ++index)
    {
        auto definition = Engine::MakeObject<SavedDefinition>();
        definition->SetSaveID(SaveIDOf(index));
        definitions.push_back(std::move(definition));
    }
    auto translator = Engine::MakeObject<BenchTranslator>();
    translator->SetDefinitions(std::move(definitions));
    return translator;
}

// The references of a save, spread over the whole list by a fixed stride.
std::vector<std::string> MakeReferences()
{
    std::vector<std::string> references;
    references.reserve(REFERENCE_COUNT);
    for (int index = 0; index < REFERENCE_COUNT; ++index)
        references.push_back(SaveIDOf(index * 379 % DEFINITION_COUNT));
    return references;
}

void SetReferenceCounters(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * REFERENCE_COUNT);
    state.counters["ns_per_reference"] = benchmark::Counter(static_cast<double>(state.iterations() * REFERENCE_COUNT),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// With "rebuild" set, the index is built again at the start of every pass: its cost spread over one save's references.
void BM_ResolveSavedReferencesThroughTheIndex(benchmark::State& state)
{
    const bool rebuild = state.range(0) != 0;
    const auto translator = MakeTranslator();
    const std::vector<std::string> references = MakeReferences();
    for (auto _ : state)
    {
        if (rebuild)
            translator->Reindex();
        for (const std::string& saveID : references)
            benchmark::DoNotOptimize(translator->GetDefinition(saveID));
    }
    SetReferenceCounters(state);
}
BENCHMARK(BM_ResolveSavedReferencesThroughTheIndex)->ArgName("rebuild")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The baseline: the first live definition with the saved ID, scanned for in list order.
void BM_ResolveSavedReferencesByLinearScan(benchmark::State& state)
{
    const auto translator = MakeTranslator();
    const std::vector<std::string> references = MakeReferences();
    const std::vector<Engine::Ptr<SavedDefinition>>& definitions = translator->Definitions();
    for (auto _ : state)
        for (const std::string& saveID : references)
        {
            Engine::Ptr<SavedDefinition> found;
            for (const Engine::Ptr<SavedDefinition>& definition : definitions)
                if (Engine::IsAlive(definition) && definition->SaveID() == saveID)
                {
                    found = definition;
                    break;
                }
            benchmark::DoNotOptimize(found);
        }
    SetReferenceCounters(state);
}
BENCHMARK(BM_ResolveSavedReferencesByLinearScan)->Unit(benchmark::kMicrosecond);

} // namespace
