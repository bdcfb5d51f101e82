// The currency hot paths, each next to a plain baseline in the same run:
// - add and spend on a pocket through the wallet (and on the pocket itself) with two listeners of its change signal,
//   against a plain int balance whose two listeners are std::functions; counters: allocations per operation;
// - a save of a 10-pocket currency file (serialise, encrypt, write) against nlohmann's dump of the same document and
//   the same atomic write.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/BenchSaveFolder.h"
#include "currency/CurrencyModule.h"
#include "currency/model/CurrencyDataStorage.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/Wallet.h"
#include "data/encryption/SaveSettings.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/storage/AtomicFile.h"

namespace
{

using namespace Vesk::CurrencySystem;
using Vesk::Saving::Dirty::DirtyFlag;

// Safe to call repeatedly: the static's initialiser runs on the first call only, and the lookup
// inside it skips the registration when the module is already in the global registry.
void RegisterTypesOnce()
{
    static const bool registered = [] {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RebootRegistry reboots;
        if (types.FindModule("currency") == nullptr)
        {
            RegisterCurrencyModule(types, reboots);
        }
        return true;
    }();
    static_cast<void>(registered);
}

// The initial amount of 1000 matches the starting balance of the plain baseline.
Engine::Ptr<CurrencyDefinitionInt> MakeCurrency(const std::string& id)
{
    auto currency = Engine::MakeObject<CurrencyDefinitionInt>();
    currency->SetSaveID(id);
    currency->SetInitialAmount(1000);
    return currency;
}

// Both handlers write the same field, one by adding the delta and one by xor with the current
// value, so the final number depends on every call and on their order.
struct Listeners
{
    int64_t Seen = 0;
    void OnChange(ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) { Seen += change.ChangeDelta; }
    void OnOther(ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) { Seen ^= change.CurrentValue; }
};

// Reports heap allocations per iteration. Take `before` directly ahead of the loop, or the setup's
// allocations are spread over the result: 2,000,000 more allocations over 1,000,000 iterations
// raise it by 2.
void SetAllocationCounter(benchmark::State& state, uint64_t before)
{
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

// Adds and spends 3 in turn, so the amount returns to its start after every second iteration and
// can neither run out nor overflow however long the loop is.
void BM_WalletAddSpend(benchmark::State& state)
{
    const auto gold = MakeCurrency("gold");
    auto saveObject = Engine::MakeObject<CurrencySO>();
    saveObject->WriteDefaults();
    // The wallet gets only a weak reference to the save object here, and the local `saveObject`
    // keeps that object alive through the loop.
    const auto wallet = Engine::MakeObject<Wallet>("bench", saveObject->GlobalWalletData(),
                                                   Engine::Weak<Vesk::Saving::Dirty::ISaveObjectDirty>(saveObject),
                                                   std::vector<Wallet::DefinitionPtr>{gold});
    Listeners listeners;
    auto& signal = wallet->GetCurrencyPocket<int32_t>(gold)->SignalOnCurrencyChange();
    // Bound by address: `listeners` must stay where it is while the signal can still fire.
    signal.AddListener(ACurrencyPocket<int32_t>::ChangeSignal::Callback::Bind(&listeners, &Listeners::OnChange));
    signal.AddListener(ACurrencyPocket<int32_t>::ChangeSignal::Callback::Bind(&listeners, &Listeners::OnOther));
    bool add = true;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        if (add)
            wallet->AddCurrency<int32_t>(gold, 3, DirtyFlag::OnApplicationPause);
        else
            wallet->SpendCurrency<int32_t>(gold, 3, DirtyFlag::OnApplicationPause);
        add = !add;
    }
    SetAllocationCounter(state, before);
    benchmark::DoNotOptimize(listeners.Seen);
}
// A fixed, even count: the wallet, pocket and plain rows do the same number of operations, half of
// them adds and half spends.
BENCHMARK(BM_WalletAddSpend)->Iterations(1000000);

// The same add and spend without the wallet, on a pocket made straight from the definition, which
// leaves the wallet's share as the difference between the two rows.
void BM_PocketAddSpend(benchmark::State& state)
{
    const auto gold = MakeCurrency("gold");
    const auto pocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(gold->CreateNewCurrencyPocket({}));
    Listeners listeners;
    pocket->SignalOnCurrencyChange().AddListener(
        ACurrencyPocket<int32_t>::ChangeSignal::Callback::Bind(&listeners, &Listeners::OnChange));
    pocket->SignalOnCurrencyChange().AddListener(
        ACurrencyPocket<int32_t>::ChangeSignal::Callback::Bind(&listeners, &Listeners::OnOther));
    bool add = true;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        auto entry = add ? pocket->Add(3) : pocket->Subtract(3);
        // Add and Subtract return an entry, and the display value is brought up to date through it
        // in a separate step. The plain baseline mirrors that step with its own `display`.
        entry.ApplyToDisplayValue();
        add = !add;
    }
    SetAllocationCounter(state, before);
    benchmark::DoNotOptimize(listeners.Seen);
}
BENCHMARK(BM_PocketAddSpend)->Iterations(1000000);

// Plain ints and two std::function listeners doing the same sum and xor as Listeners, with no
// definition, wallet or dirty flag involved.
void BM_AddSpend_PlainBaseline(benchmark::State& state)
{
    int32_t balance = 1000;
    int32_t display = 1000;
    int64_t seen = 0;
    std::vector<std::function<void(int32_t, int32_t)>> listeners = {
        [&seen](int32_t delta, int32_t) { seen += delta; }, [&seen](int32_t, int32_t current) { seen ^= current; }};
    bool add = true;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        const int32_t delta = add ? 3 : -3;
        balance += delta;
        for (const auto& listener : listeners)
            listener(delta, display);
        display += delta;
        add = !add;
        // Forces the balance to be produced on each pass; otherwise the compiler could merge or
        // drop the updates.
        benchmark::DoNotOptimize(balance);
    }
    SetAllocationCounter(state, before);
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_AddSpend_PlainBaseline)->Iterations(1000000);

// Shared by the save benchmark and its baseline, so that both write ten items.
constexpr int FILE_POCKETS = 10;

void BM_CurrencyFileSave(benchmark::State& state)
{
    // Called for its effect, not its result: the data home must point at the temporary folder
    // before the storage is made, or the save could land elsewhere.
    Bench::SaveBenchRoot();
    RegisterTypesOnce();
    const auto storage =
        Engine::MakeObject<CurrencyDataStorage>("bench_CRC", Vesk::Saving::SaveSettings::CURRENCY_MANAGER_PASSWORD);
    std::vector<Wallet::DefinitionPtr> currencies;
    for (int index = 0; index < FILE_POCKETS; ++index)
        currencies.push_back(MakeCurrency("currency" + std::to_string(index)));
    // Data and dirty target both come from the storage that is saved below, unlike the wallet
    // benchmark, which uses a save object without a storage.
    const auto wallet =
        Engine::MakeObject<Wallet>("Global", storage->Data()->GlobalWalletData(),
                                   Engine::Weak<Vesk::Saving::Dirty::ISaveObjectDirty>(storage->Data()), currencies);
    const std::filesystem::path path = CurrencyDataStorage::GetFilePath(storage->SaveID());
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        storage->Save();
    SetAllocationCounter(state, before);
    // Read after the loop because the file has to exist by then: this overload of file_size throws
    // for a missing file.
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    storage->Dispose();
}
// Judged by wall time, since time spent waiting on the disk does not show up as CPU time.
BENCHMARK(BM_CurrencyFileSave)->UseRealTime();

void BM_CurrencyFileSave_PlainBaseline(benchmark::State& state)
{
    nlohmann::json items = nlohmann::json::array();
    for (int index = 0; index < FILE_POCKETS; ++index)
        items.push_back({{"$type", "_CInt"}, {"id", "currency" + std::to_string(index)}, {"V", 1000 ^ 0x5A3C96E1}});
    // Built once ahead of the loop, so the timed part is the dump and the atomic write, without
    // the cost of assembling the document.
    const nlohmann::json document = {{"GlobalW", {{"CItms", items}}}, {"CustomWs", nullptr}};
    const std::filesystem::path path = Bench::SaveBenchRoot() / "plain-currency.json";
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        Engine::AtomicFile::WriteAllText(path, document.dump());
    SetAllocationCounter(state, before);
    // Shown next to the other row's figure, this tells how much the two files differ in size,
    // which matters when comparing their write times.
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_CurrencyFileSave_PlainBaseline)->UseRealTime();

} // namespace
