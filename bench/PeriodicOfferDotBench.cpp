// A currency change heard by 50 periodic offers priced in that currency whose red dot shows only while the player
// holds the price: each change re-evaluates every offer's current variant and dot (the dots flip with the balance
// going from 999 to 1000 coins and back), against 50 empty listeners on the same change signal.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchSaveFolder.h"
#include "core/globalmanager/AGame.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "meta/MetaModule.h"
#include "meta/offers/PeriodicOfferSelectorDefinitionProvider.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "presentation/notificationicons/GlobalNotificationHolder.h"

namespace
{

using Vesk::CurrencySystem::CurrencyDefinitionInt;
using Vesk::Saving::Dirty::DirtyFlag;

constexpr int kPeriodicOfferListeners = 50;
// The balance starts one coin below this price, so a single coin decides whether an offer can be
// paid.
constexpr int kPeriodicOfferPrice = 1000;

// A started game with a loaded currency manager of coins (999), marked loaded.
struct PeriodicOfferBenchGame
{
    // Members are built in the order they are declared, so the game exists before the coin
    // definition and before this body creates any game object.
    PeriodicOfferBenchGame() : game(2)
    {
        Bench::SaveBenchRoot();
        Engine::RebootRegistry reboots;
        Cogfront::RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        coins->SetSaveID("bench_coins");
        coins->SetInitialAmount(kPeriodicOfferPrice - 1);
        currencies =
            Engine::GameObject::Create("Currencies")->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        // The coin definition is listed before Load, so the manager knows its currency when it
        // loads.
        currencies->m_CurrencyDefinitions = {coins};
        // Only a load that finished within the call counts; both benchmarks check this flag and
        // stop if it is false.
        loaded = currencies->Load(nullptr).IsCompletedSuccessfully();
        Vesk::Core::GlobalManager::AGame::SetIsLoaded(true);
    }

    // One change of one coin, alternately up and down.
    void Change(int step) { currencies->AddCurrency<int32_t>(coins, step % 2 == 0 ? 1 : -1, DirtyFlag::OnEndOfFrame); }

    // Declared first and therefore destroyed last, after the currency manager and coin pointers
    // below have been released.
    Bench::BenchGame game;
    Engine::Ptr<CurrencyDefinitionInt> coins = Engine::MakeObject<CurrencyDefinitionInt>();
    Engine::Ptr<Vesk::CurrencySystem::BaseCurrencyManager> currencies;
    bool loaded = false;
};

// Builds one offer with a single variant priced at 1,000 coins and a dot holder of its own.
// Everything is set before Initialize, so the provider starts with its price, holder and dot rule
// in place.
Engine::Ptr<Cogfront::PeriodicOfferSelectorDefinitionProvider>
PeriodicDotOffer(int index, const Engine::Ptr<CurrencyDefinitionInt>& coins)
{
    using namespace Cogfront;
    auto variant = Engine::MakeObject<PeriodicOfferVariant>();
    variant->SetVariantID("deal");
    variant->SetPricingData(std::make_shared<Vesk::UniversalOffers::PricingData>(
        Vesk::CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(coins, kPeriodicOfferPrice)));
    auto provider = Engine::MakeObject<PeriodicOfferSelectorDefinitionProvider>();
    provider->SetSaveID("periodic_" + std::to_string(index));
    provider->SetVariants({variant});
    provider->m_VisualBundle = Engine::MakeObject<OfferVisualBundle>();
    provider->m_NotificationHolder = Engine::MakeObject<Vesk::NotificationIcons::GlobalNotificationHolder>();
    // The variant is priced in currency, so its pricing type is the one this list lets raise the
    // dot.
    provider->m_NotifyWhenPricingType = {Vesk::UniversalOffers::PricingType::VirtualCurrency};
    provider->Initialize(nullptr);
    return provider;
}

void BM_CurrencyChangeWithPeriodicOfferDots(benchmark::State& state)
{
    PeriodicOfferBenchGame bench;
    if (!bench.loaded)
    {
        state.SkipWithError("the currency manager did not load");
        return;
    }
    std::vector<Engine::Ptr<Cogfront::PeriodicOfferSelectorDefinitionProvider>> providers;
    for (int index = 0; index < kPeriodicOfferListeners; ++index)
        providers.push_back(PeriodicDotOffer(index, bench.coins));
    // Counts changes across all iterations. Even values add a coin and odd ones take it back, so
    // the balance only moves between 999 and 1,000.
    int step = 0;
    for (auto _ : state)
        bench.Change(step++);
    // The first offer stands for all fifty. It is read straight after the last change, with no
    // frame run here in between, so the dot has to follow within the change itself.
    const bool lit = providers.front()->m_NotificationHolder->OwnNotificationEnabled();
    // After an odd number of changes the balance is 1,000 and the dot must be lit; after an even
    // number it is 999 and the dot must be off. Three changes, for example, go 1,000, 999, 1,000.
    if (lit != (step % 2 == 1))
        state.SkipWithError("the dots did not follow the balance");
    // The providers stop listening while the currency manager they listen to is still alive.
    for (const auto& provider : providers)
        provider->Disable();
    // An item is one currency change, however many offers heard it.
    state.SetItemsProcessed(step);
}
BENCHMARK(BM_CurrencyChangeWithPeriodicOfferDots);

// The same changes heard by 50 listeners that do nothing.
void BM_CurrencyChangeWithEmptyListenersBaseline(benchmark::State& state)
{
    // The same game and coins as above, so the cost of changing the balance is in both results and
    // the difference is what the listeners do.
    PeriodicOfferBenchGame bench;
    if (!bench.loaded)
    {
        state.SkipWithError("the currency manager did not load");
        return;
    }
    struct EmptyListener
    {
        void OnChange(Vesk::CurrencySystem::ACurrencyPocket<>*, const Vesk::CurrencySystem::ICurrencyChange*) {}
    };
    // Sized once and never grown: the callbacks hold the address of each element, and a
    // reallocation would leave them pointing at freed memory.
    std::vector<EmptyListener> listeners(kPeriodicOfferListeners);
    auto* changes = bench.currencies->SignalOnCurrencyChange();
    for (auto& listener : listeners)
        changes->AddListener(
            Vesk::CurrencySystem::Wallet::ChangeSignal::Callback::Bind(&listener, &EmptyListener::OnChange));
    int step = 0;
    for (auto _ : state)
        bench.Change(step++);
    // No callback was kept, so each is bound again from the same object and method to name the one
    // to remove. This has to happen before the vector goes out of scope.
    for (auto& listener : listeners)
        changes->RemoveListener(
            Vesk::CurrencySystem::Wallet::ChangeSignal::Callback::Bind(&listener, &EmptyListener::OnChange));
    state.SetItemsProcessed(step);
}
BENCHMARK(BM_CurrencyChangeWithEmptyListenersBaseline);

} // namespace
