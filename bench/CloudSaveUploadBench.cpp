// Building one cloud-save upload of 100 keys holding about 1 MB, as the game's cloud save does for a force-all
// upload: each sync object's text is read back into the upload map. The baseline dumps the same objects with
// nlohmann's json and keeps the texts, the least any upload has to do.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/cloudsave/ADataContainerSyncObject.h"
#include "platform/json/Json.h"

namespace
{

constexpr int kKeys = 100;
constexpr int kEntriesPerKey = 100;

// About 10 KB: a storage's save object with a list of records.
nlohmann::json SaveObject(int key)
{
    nlohmann::json records = nlohmann::json::array();
    for (int entry = 0; entry < kEntriesPerKey; ++entry)
        records.push_back({{"id", "record-" + std::to_string(key) + "-" + std::to_string(entry)},
                           {"count", entry * 7},
                           {"note", "collected in the second world, level " + std::to_string(entry % 40)}});
    return {{"Version", 3}, {"Records", records}};
}

// A synchronised piece of data whose text is its save object dumped, as a storage gives it.
class BenchSyncObject final : public Vesk::GameServices::CloudSave::ADataContainerSyncObject
{
public:
    BenchSyncObject(std::string key, nlohmann::json data)
        : ADataContainerSyncObject(nullptr), _key(std::move(key)), _data(Engine::Json::parse(data.dump()))
    {
    }
    std::string SaveId() const override { return _key; }
    std::string GetData() override { return _data.dump(); }
    void LoadData(const std::string&) override {}
    void RegisterOnChangedHandler() override {}

private:
    std::string _key;
    Engine::Json _data;
};

struct UploadData
{
    std::vector<Engine::Ptr<Vesk::GameServices::CloudSave::ADataContainerSyncObject>> objects;
    std::vector<std::pair<std::string, nlohmann::json>> plain;
    size_t bytes = 0;
};

const UploadData& Data()
{
    static const UploadData data = [] {
        UploadData built;
        for (int key = 0; key < kKeys; ++key)
        {
            nlohmann::json object = SaveObject(key);
            built.bytes += object.dump().size();
            const std::string id = "_Storage" + std::to_string(key);
            built.objects.push_back(Engine::MakeObject<BenchSyncObject>(id, object));
            built.plain.emplace_back(id, std::move(object));
        }
        return built;
    }();
    return data;
}

void BM_CloudUploadPayload(benchmark::State& state)
{
    const UploadData& data = Data();
    for (auto _ : state)
    {
        auto payload = Vesk::GameServices::CloudSave::ADataContainerSyncObject::CreateUploadPayload(data.objects);
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.bytes));
}
BENCHMARK(BM_CloudUploadPayload);

void BM_CloudUploadPlainDumpBaseline(benchmark::State& state)
{
    const UploadData& data = Data();
    for (auto _ : state)
    {
        std::map<std::string, std::string> texts;
        for (const auto& [key, object] : data.plain)
            texts[key] = object.dump();
        benchmark::DoNotOptimize(texts);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.bytes));
}
BENCHMARK(BM_CloudUploadPlainDumpBaseline);

} // namespace
