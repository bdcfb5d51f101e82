// A container-like save file of 10 to 10,000 small entries through a locked JSON storage (serialise, encrypt, write;
// read, decrypt, parse into the save object), each next to a plain baseline in the same run: nlohmann's dump and
// parse of the same document with the same atomic file write and a plain file read. Counters: bytes per second of
// the JSON text, the size of the stored file, and heap allocations per save or load.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/BenchSaveFolder.h"
#include "data/encryption/SaveSettings.h"
#include "data/saving/JsonDataStorage.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"

namespace
{

using Vesk::Saving::AJsonDataStorage;
using Vesk::Saving::ASaveObject;
using Vesk::Saving::JsonDataStorage;

// A data container's file: each variable's save identifier to its own small JSON text.
class BenchContainer final : public ASaveObject
{
public:
    // Ordered by key as text, so "Variable10" comes before "Variable2". nlohmann's default object
    // sorts the same way, which keeps both sides in the same order.
    std::map<std::string, std::string> m_Items;
    void WriteDefaults() override { m_Items.clear(); }
    static void DescribeJson(Vesk::Serialization::JsonDescription<BenchContainer>& json)
    {
        // The member name must stay the one MakeDocument uses, or the two sides would no longer
        // handle the same document.
        json.Member("D", &BenchContainer::m_Items);
    }
};

std::string EntryKey(int index) { return "Variable" + std::to_string(index); }
// The value is itself JSON stored as a string, so the outer document has to escape its quotes.
// Entry 3 is "Variable3" with the text {"Value":111}.
std::string EntryText(int index) { return "{\"Value\":" + std::to_string(index * 37) + "}"; }

// Builds a storage with its entries already in memory. Callers pass an id that contains the entry
// count, so runs of different sizes do not share a file.
Engine::Ptr<JsonDataStorage<BenchContainer>> MakeStorage(const std::string& id, int entries)
{
    Bench::SaveBenchRoot();
    auto storage = Engine::MakeObject<JsonDataStorage<BenchContainer>>(
        id, std::string(Vesk::Saving::SaveSettings::DATA_CONTAINER_PASSWORD), false);
    // Fills the save object directly. The entries reach the file when the caller saves.
    for (int index = 0; index < entries; ++index)
        storage->Data()->m_Items.emplace(EntryKey(index), EntryText(index));
    return storage;
}

// Builds from EntryKey and EntryText the content that MakeStorage puts into a container, so that
// dump and parse work on equal data.
nlohmann::json MakeDocument(int entries)
{
    nlohmann::json items = nlohmann::json::object();
    for (int index = 0; index < entries; ++index)
        items[EntryKey(index)] = EntryText(index);
    return nlohmann::json{{"D", std::move(items)}};
}

// jsonSize sets the rate and fileSize is just reported. They differ for the encrypted storage and
// are equal for the plain baseline.
void SetCounters(benchmark::State& state, size_t jsonSize, size_t fileSize, uint64_t allocationsBefore)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * jsonSize));
    state.counters["file_bytes"] = static_cast<double>(fileSize);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore),
                                                  benchmark::Counter::kAvgIterations);
}

void EntryCounts(benchmark::internal::Benchmark* benchmark)
{
    for (const int entries : {10, 100, 1000, 10000})
        benchmark->Arg(entries);
}

// This overload throws when the file does not exist, so call it after something has been written
// to the path.
size_t FileSize(const std::filesystem::path& path) { return static_cast<size_t>(std::filesystem::file_size(path)); }

void BM_StorageSave(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const auto storage = MakeStorage("save-" + std::to_string(entries), entries);
    // Taken before the count starts, so that producing this text is not charged to the saves.
    const size_t jsonSize = storage->ExternalSaveData(true).size();
    const std::filesystem::path path = JsonDataStorage<BenchContainer>::GetFilePath(storage->SaveID());
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        storage->Save();
    // The file size is read here, after the loop, because the saves in the loop are what create
    // the file.
    SetCounters(state, jsonSize, FileSize(path), before);
}
BENCHMARK(BM_StorageSave)->Apply(EntryCounts)->UseRealTime();

void BM_StorageSave_PlainBaseline(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    // Built outside the loop: the timed part is dump and write, just as the storage already has
    // its entries in memory.
    const nlohmann::json document = MakeDocument(entries);
    const std::filesystem::path path = Bench::SaveBenchRoot() / ("plain-save-" + std::to_string(entries) + ".json");
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        Engine::AtomicFile::WriteAllText(path, document.dump());
    // The file is the JSON text itself, so its size serves for both values.
    SetCounters(state, FileSize(path), FileSize(path), before);
}
BENCHMARK(BM_StorageSave_PlainBaseline)->Apply(EntryCounts)->UseRealTime();

void BM_StorageLoad(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const auto storage = MakeStorage("load-" + std::to_string(entries), entries);
    // Load needs a file to read, so one save comes first, outside the measurement.
    storage->Save();
    const size_t jsonSize = storage->ExternalSaveData(true).size();
    const std::filesystem::path path = JsonDataStorage<BenchContainer>::GetFilePath(storage->SaveID());
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        storage->Load();
        // Uses the loaded data, so the compiler cannot treat the result as unneeded.
        benchmark::DoNotOptimize(storage->Data()->m_Items.size());
    }
    SetCounters(state, jsonSize, FileSize(path), before);
}
BENCHMARK(BM_StorageLoad)->Apply(EntryCounts);

void BM_StorageLoad_PlainBaseline(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const std::filesystem::path path = Bench::SaveBenchRoot() / ("plain-load-" + std::to_string(entries) + ".json");
    Engine::AtomicFile::WriteAllText(path, MakeDocument(entries).dump());
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        // The document is local to the pass, so freeing the parsed tree is part of the measured
        // time.
        const nlohmann::json document = nlohmann::json::parse(Engine::ReadAllText(path));
        // The size is 1, the single member "D", whatever the entry count. It merely keeps the
        // parse from being optimised away.
        benchmark::DoNotOptimize(document.size());
    }
    SetCounters(state, FileSize(path), FileSize(path), before);
}
BENCHMARK(BM_StorageLoad_PlainBaseline)->Apply(EntryCounts);

} // namespace
