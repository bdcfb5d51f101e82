// The purchase log: the manager's lines into the persistent logger (one variable write per line, the log cut to its
// size) against the same lines appended to a plain string written once.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchSaveFolder.h"
#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/saving/dirty/SavingManager.h"
#include "platform/scene/GameObject.h"
#include "purchasing/iap/IAPPersistentLogger.h"

namespace
{

using Vesk::Purchasing::Logs::IAPPersistentLogger;
using Vesk::Saving::DataContainers::DataContainerDefinition;

// Times two ways of getting the same 1000 purchase entries into a save variable. One benchmark
// passes each entry to a logger component that holds the variable. The other appends them all to a
// local string, cuts it and sets the variable once per iteration. The entries and the variable are
// built before the timed loop in both cases, and each benchmark clears the static saving state
// when it ends.
constexpr int kPurchaseLogLines = 1000;

std::vector<std::string> PurchaseLogLines()
{
    std::vector<std::string> lines;
    for (int index = 0; index < kPurchaseLogLines; ++index)
        lines.push_back("ProcessPurchase for 'gems_" + std::to_string(index % 7) +
                        "'\nAvailableToPurchase: True, HasReceipt: True\nTransactionID: T" + std::to_string(index));
    return lines;
}

Engine::Ptr<IAPPersistentLogger::LogsVariable> PurchaseLogVariable(const char* name)
{
    const auto definition = Engine::MakeObject<DataContainerDefinition>();
    definition->SetName(name);
    definition->SetUniqueFilePath(name);
    auto variable = Engine::MakeObject<IAPPersistentLogger::LogsVariable>();
    variable->SetName("iapLogs");
    variable->SetSaveID("iapLogs");
    variable->SetContainerDefinition(definition);
    // Reads the value once here, so whatever a first read costs stays out of the timed loops.
    variable->GetValue();
    return variable;
}

void BM_PurchaseLogPersistentLogger(benchmark::State& state)
{
    Bench::SaveBenchRoot();
    Bench::BenchGame game(2);
    const auto lines = PurchaseLogLines();
    const auto variable = PurchaseLogVariable("purchase-log");
    auto logger = Engine::GameObject::Create("Logger")->AddComponent<IAPPersistentLogger>();
    logger->SetIAPLogsVariable(variable);
    int64_t writes = 0;
    for (auto _ : state)
    {
        for (const std::string& line : lines)
            logger->LogFormat(Engine::LogType::Log, line, nullptr, Vesk::Core::LogOption::None);
        // Adds one write per entry passed in, not a measured number: five iterations add up to
        // 5000, which kAvgIterations divides back to 1000.
        writes += kPurchaseLogLines;
    }
    state.counters["variable_writes_per_iteration"] =
        benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kAvgIterations);
    DataContainerDefinition::DisposeContainerStorages();
    Vesk::Saving::Dirty::SavingManager::ClearInstance();
}
BENCHMARK(BM_PurchaseLogPersistentLogger)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PurchaseLogPlainStringBaseline(benchmark::State& state)
{
    Bench::SaveBenchRoot();
    Bench::BenchGame game(2);
    const auto lines = PurchaseLogLines();
    const auto variable = PurchaseLogVariable("purchase-log-baseline");
    std::string text;
    for (auto _ : state)
    {
        for (const std::string& line : lines)
            text.append("Log: ").append(line).append("\n");
        // The text carries over between iterations, so without this cut it would grow without end.
        // One pass appends 97,890 bytes, so the first cut drops 65,890 from the front and keeps
        // the newest 32,000. The cut counts bytes and can start mid-entry.
        if (text.size() > 32000)
            text.erase(0, text.size() - 32000);
        variable->SetValue(text, Vesk::Saving::Dirty::DirtyFlag::WithinOneSecond);
    }
    state.counters["variable_writes_per_iteration"] = benchmark::Counter(1.0);
    DataContainerDefinition::DisposeContainerStorages();
    Vesk::Saving::Dirty::SavingManager::ClearInstance();
}
BENCHMARK(BM_PurchaseLogPlainStringBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
