// One frame of a data container of 10,000 persistent int variables: each variable set with the end-of-frame flag,
// then the frame, whose end saves the container (the texts taken into their items, the file serialised, encrypted
// and written atomically). Next to two plain baselines in the same run: the same 10,000 texts written into a
// std::map and one JSON dump of {"D":{name:text}}; and that plus the same AES encryption and the same atomic file
// write. Counter: heap allocations per variable.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "bench/BenchSaveFolder.h"
#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/DataStorageUtils.h"
#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/saving/datacontainers/DataContainerStorage.h"
#include "data/saving/dirty/SavingManager.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "platform/storage/AtomicFile.h"

namespace
{

using Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable;
using Vesk::Saving::DataContainers::DataContainerDefinition;
using Vesk::Saving::Dirty::DirtyFlag;

constexpr int kVariables = 10000;

std::string VariableID(int index) { return "Variable" + std::to_string(index); }
int32_t ValueOf(int index, int64_t round) { return static_cast<int32_t>(index * 37 + round); }

void SetAllocationsPerVariable(benchmark::State& state, uint64_t before)
{
    state.counters["allocs_per_variable"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / kVariables, benchmark::Counter::kAvgIterations);
}

void SetAll(const std::vector<Engine::Ptr<PersistentIntVariable>>& variables, int64_t round)
{
    for (int index = 0; index < kVariables; ++index)
        variables[static_cast<size_t>(index)]->SetValue(ValueOf(index, round), DirtyFlag::OnEndOfFrame);
}

// One measured frame; out of line, so that instruction counts can be taken of the measured frames alone.
[[gnu::noinline]] void SetAllAndRunFrame(const std::vector<Engine::Ptr<PersistentIntVariable>>& variables,
                                         Engine::Runtime& runtime, int64_t round)
{
    SetAll(variables, round);
    runtime.RunFrame();
}

void BM_DataContainerFrame(benchmark::State& state)
{
    Bench::SaveBenchRoot();
    Bench::BenchGame game(2);
    const auto definition = Engine::MakeObject<DataContainerDefinition>();
    definition->SetName("container-frame");
    definition->SetUniqueFilePath("container-frame");
    std::vector<Engine::Ptr<PersistentIntVariable>> variables;
    for (int index = 0; index < kVariables; ++index)
    {
        auto variable = Engine::MakeObject<PersistentIntVariable>();
        variable->SetName(VariableID(index));
        variable->SetSaveID(VariableID(index));
        variable->SetContainerDefinition(definition);
        variable->GetValue();
        variables.push_back(std::move(variable));
    }
    int64_t round = 0;
    // The first frame makes the file and its items; the measured ones replace the texts.
    SetAll(variables, ++round);
    game.runtime->RunFrame();
    const auto storage = definition->ContainerStorage();
    if (storage->IsDirty() || variables.front()->IsDirty())
        state.SkipWithError("the frame did not save the container");
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        SetAllAndRunFrame(variables, *game.runtime, ++round);
    SetAllocationsPerVariable(state, before);
    DataContainerDefinition::DisposeContainerStorages();
    Vesk::Saving::Dirty::SavingManager::ClearInstance();
}
BENCHMARK(BM_DataContainerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain code: each variable's text written into a map, and the map dumped as the container's JSON.
class PlainContainer
{
public:
    PlainContainer()
    {
        for (int index = 0; index < kVariables; ++index)
            _ids.push_back(VariableID(index));
    }

    [[gnu::noinline]] std::string Frame(int64_t round)
    {
        nlohmann::json& items = _document["D"];
        for (int index = 0; index < kVariables; ++index)
            items[_ids[static_cast<size_t>(index)]] = std::to_string(ValueOf(index, round));
        return _document.dump();
    }

private:
    std::vector<std::string> _ids;
    nlohmann::json _document = nlohmann::json{{"D", nlohmann::json::object()}};
};

void BM_DataContainerFrame_MapDumpBaseline(benchmark::State& state)
{
    PlainContainer container;
    int64_t round = 0;
    benchmark::DoNotOptimize(container.Frame(++round).size());
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(container.Frame(++round).size());
    SetAllocationsPerVariable(state, before);
}
BENCHMARK(BM_DataContainerFrame_MapDumpBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

[[gnu::noinline]] void WritePlainFrame(PlainContainer& container, Vesk::Saving::Crypt<Vesk::Saving::Aes>& crypt,
                                       const std::filesystem::path& path, int64_t round)
{
    Engine::AtomicFile::WriteAllText(path, crypt.Encrypt(container.Frame(round)));
}

void BM_DataContainerFrame_MapDumpAesWriteBaseline(benchmark::State& state)
{
    namespace Utils = Vesk::Saving::DataStorageUtils;
    PlainContainer container;
    // The cipher the container's storage makes from the same password.
    Vesk::Saving::Crypt<Vesk::Saving::Aes> crypt(Utils::GetSaveKey(DataContainerDefinition::DataContainerPassword()),
                                                 Utils::Salt(), 128, 2);
    const std::filesystem::path path = Bench::SaveBenchRoot() / "plain-container-frame.dat";
    int64_t round = 0;
    WritePlainFrame(container, crypt, path, ++round);
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        WritePlainFrame(container, crypt, path, ++round);
    SetAllocationsPerVariable(state, before);
}
BENCHMARK(BM_DataContainerFrame_MapDumpAesWriteBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
