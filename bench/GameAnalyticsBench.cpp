// A "battle_ended" of a reward in three currencies through the game's analytics manager to two sinks (behind the
// multi-sink dispatcher) against building the same parameter list and handing it to both sinks directly: time and
// heap allocations per event.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchCounters.h"
#include "bench/BenchGame.h"
#include "core/events/IGlobalEventAggregator.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "gameplay/root/LevelEndedEvent.h"
#include "integrations/analytics/sinks/MockAnalyticsImplementation.h"
#include "integrations/analytics/sinks/MultiAnalyticsManager.h"
#include "meta/analytics/AnalyticsManager.h"
#include "platform/scene/GameObject.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace
{

using Vesk::Analytics::AnalyticsParameter;
using Vesk::Analytics::AnalyticsParameters;
using Vesk::Analytics::MockAnalyticsImplementation;
using Vesk::CurrencySystem::CurrencyAmount;
using Vesk::CurrencySystem::CurrencyDefinitionInt;

// Both benchmarks run exactly this many iterations, so a cost spread over the whole run is divided
// by the same number of events on either side.
constexpr int64_t kGameAnalyticsEvents = 200'000;

// The fixture both benchmarks build, so that they share the same currencies, reward and pair of
// sinks.
struct GameAnalyticsScene
{
    GameAnalyticsScene()
    {
        for (const char* id : {"SoftCurrency", "Gems", "Tokens"})
        {
            auto currency = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>(id);
            currency->SetAnalyticsID(id);
            // The reward and the analytics ID are set up before the pointer is moved into the list
            // below; after that move the local one must not be used.
            rewards.push_back(Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::ToRewardInstance(
                CurrencyAmount<int32_t>(currency, 20)));
            currencies.push_back(std::move(currency));
        }
        // Folds the three single rewards into one, so a single event carries 20 of each currency.
        reward = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(rewards);
        sinks = {Engine::GameObject::Create("SinkA")->AddComponent<MockAnalyticsImplementation>(),
                 Engine::GameObject::Create("SinkB")->AddComponent<MockAnalyticsImplementation>()};
    }

    // Declared first, so the game exists before the constructor body creates objects and is
    // destroyed after the members below are released.
    Bench::BenchGame game;
    std::vector<Engine::Ptr<CurrencyDefinitionInt>> currencies;
    std::vector<Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>> rewards;
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> reward;
    std::vector<Engine::Ptr<Vesk::Analytics::AAnalyticsImplementation>> sinks;
};

// Takes the counter's value from just before the loop and must be called right after it. As an
// example, 2,000,000 allocations over 200,000 iterations report 10 per event.
void ReportGameAnalytics(benchmark::State& state, uint64_t allocationsBefore)
{
    // Read before the counters are filled in, because adding entries to them can itself allocate.
    const uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
    state.counters["per_event"] = Bench::PerItem(1.0);
    state.counters["allocations_per_event"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_GameAnalyticsBattleEnded(benchmark::State& state)
{
    GameAnalyticsScene scene;
    auto object = Engine::GameObject::Create("Dispatcher");
    // The object stays inactive until the dispatcher has its sinks, so it is never active without
    // them.
    object->SetActive(false);
    auto dispatcher = object->AddComponent<Vesk::Analytics::MultiAnalyticsManager>();
    dispatcher->SetImplementations(scene.sinks);
    object->SetActive(true);
    auto manager = Engine::GameObject::Create("Analytics")
                       ->AddComponent<Cogfront::Entities::Analytics::Scripts::AnalyticsManager>();
    manager->SetImplementation(dispatcher);
    static_cast<void>(manager->Load(nullptr));
    // Fetched once outside the loop, which leaves only the trigger and what it sets off in the
    // measurement.
    const auto& aggregator = Vesk::Core::GlobalManager::AGame::GlobalEventAggregator();
    // One event object serves every iteration. Its 2 and 4 are matched by 3 and 5 in the
    // baseline's list, each one higher.
    Cogfront::LevelEndedEvent ended(nullptr, nullptr, 2, 4, Cogfront::RunResultType::Success, scene.reward);
    // Taken after all the setup, so creating the scene and loading the manager don't count towards
    // the events.
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
        aggregator->Trigger(ended);
    ReportGameAnalytics(state, allocationsBefore);
}
BENCHMARK(BM_GameAnalyticsBattleEnded)->Iterations(kGameAnalyticsEvents);

void BM_GameAnalyticsDirectBaseline(benchmark::State& state)
{
    GameAnalyticsScene scene;
    const std::string eventName = "battle_ended";
    const uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state)
    {
        // Rebuilt in every iteration so that its allocations are counted. It starts with six
        // entries, three of them empty, and the currencies bring it to nine.
        AnalyticsParameters parameters{std::nullopt,
                                       std::nullopt,
                                       AnalyticsParameter("mission", int32_t{3}),
                                       AnalyticsParameter("max_wave", int32_t{5}),
                                       AnalyticsParameter("result", int32_t{1}),
                                       std::nullopt};
        // Joins a new key for each currency, such as "Gems_gained", so the cost of building the
        // strings is part of the baseline too.
        for (const auto& currency : scene.currencies)
            parameters.push_back(AnalyticsParameter(currency->AnalyticsID() + "_gained", int32_t{20}));
        for (const auto& sink : scene.sinks)
            sink->LogEvent(eventName, parameters);
        benchmark::DoNotOptimize(parameters);
    }
    ReportGameAnalytics(state, allocationsBefore);
}
BENCHMARK(BM_GameAnalyticsDirectBaseline)->Iterations(kGameAnalyticsEvents);

} // namespace
