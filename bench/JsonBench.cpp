// Reading and writing one large JSON object, as a save's data container does: the engine's JSON type against
// nlohmann's std::map-based json (the baseline) and its vector-based ordered_json (the type the engine used before).
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/json/Json.h"

namespace
{

constexpr int kMembers = 10000;

// {"member0":"value of member 0",...}: string members, as variables and dictionary entries are saved.
const std::string& ObjectText()
{
    static const std::string text = [] {
        std::string built = "{";
        for (int index = 0; index < kMembers; ++index)
        {
            if (index > 0)
                built += ',';
            built += "\"member" + std::to_string(index) + "\":\"value of member " + std::to_string(index) + "\"";
        }
        return built + "}";
    }();
    return text;
}

template <class JsonType> void BM_ParseObject(benchmark::State& state)
{
    const std::string& text = ObjectText();
    for (auto _ : state)
    {
        JsonType parsed = JsonType::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}

template <class JsonType> void BM_DumpObject(benchmark::State& state)
{
    const JsonType object = JsonType::parse(ObjectText());
    for (auto _ : state)
    {
        std::string text = object.dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}

} // namespace

BENCHMARK_TEMPLATE(BM_ParseObject, Engine::Json)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ParseObject, nlohmann::json)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ParseObject, nlohmann::ordered_json)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DumpObject, Engine::Json)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DumpObject, nlohmann::json)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DumpObject, nlohmann::ordered_json)->Unit(benchmark::kMicrosecond);
