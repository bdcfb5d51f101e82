// Battle-pass points intake: 10,000 intakes of one point each through a listener signal of a pass of 100 tiers on 3
// tracks (multiplier, tier, saved total, unclaimed counts over the tracks and the reward red dot each time), next to
// the bare tier arithmetic on the same running totals.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "liveops/LiveopsModule.h"
#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/seasons/SeasonIdentifier.h"
#include "liveops/seasons/SeasonInstance.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "progression/timers/TimerUtils.h"

namespace
{

using namespace Vesk::Seasonality;

// Must be enough to climb the whole pass at one point each: 99 requirements of 100 points add up
// to 9,900, so 10,000 intakes reach the top and the last 100 arrive with no tier left to gain.
constexpr int BATTLE_PASS_INTAKES = 10000;
constexpr int BATTLE_PASS_TIERS = 100;
constexpr int BATTLE_PASS_TRACKS = 3;

// Exposes its signal as a public member, so the benchmark can dispatch points directly. The pass
// receives the same shared signal, not a copy of it.
class BenchPointsListener final : public ABattlePassPointsListener
{
public:
    void RegisterSignals(PointSignals& signals) override { signals.push_back(Earned); }
    void UnregisterSignals() override {}
    Engine::Ptr<PointSignal> Earned = std::make_shared<PointSignal>();
};

// Builds the template for both benchmarks. There is one requirement fewer than there are tiers,
// since the first tier needs no points: 100 tiers give 99 steps. A null listener leaves the points
// listeners unset, which suits the baseline, as it only calls CalculateTier.
Engine::Ptr<BattlePassSeasonTemplate> BenchBattlePassTemplate(const Engine::Ptr<BenchPointsListener>& listener)
{
    auto tiers = Engine::MakeObject<BattlePassSeasonTemplate>();
    tiers->SetSaveID("bench_pass");
    tiers->SetRequiredTrackTierPoints(std::vector<int32_t>(BATTLE_PASS_TIERS - 1, 100));
    tiers->SetBonusBank(false, 0, 0);
    if (listener)
        tiers->SetPointsListeners({listener});
    return tiers;
}

void BM_BattlePassPointIntake(benchmark::State& state)
{
    Bench::BenchGame game(2);
    Vesk::LiveOps::RegisterLiveopsModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
    const auto listener = Engine::MakeObject<BenchPointsListener>();
    const auto tiers = BenchBattlePassTemplate(listener);
    auto id = Engine::MakeObject<SeasonModuleID>();
    id->SetSaveID("bench_pass");
    std::vector<Engine::Ptr<BattlePassTrackRecord>> records;
    // The track records are made once, with save IDs track_0 to track_2, and handed to the pass of
    // every iteration.
    for (int track = 0; track < BATTLE_PASS_TRACKS; ++track)
    {
        auto definition = Engine::MakeObject<BattlePassTrackDefinition>();
        definition->SetSaveID("track_" + std::to_string(track));
        definition->SetIndex(track);
        definition->SetUnlockedByDefault(true);
        auto record = std::make_shared<BattlePassTrackRecord>();
        record->SetTrackDefinition(definition);
        records.push_back(record);
    }
    int64_t intakes = 0;
    for (auto _ : state)
    {
        // Building the season and the pass is kept out of the measured time. Each iteration gets a
        // new pass, as one that had already climbed to the top would no longer measure tier
        // changes.
        state.PauseTiming();
        const auto season = Engine::MakeObject<SeasonInstance>(
            SeasonPrototype(Engine::MakeObject<SeasonIdentifier>("Bench"), Vesk::Timer::TimerUtils::UtcNow(),
                            Engine::TimeSpan(10 * Engine::TimeSpans::TICKS_PER_DAY)),
            nullptr);
        auto pass = Engine::MakeObject<BattlePassSeasonModule>();
        pass->SetID(id);
        pass->SetTemplate(tiers);
        pass->SetTracks(records);
        pass->SetParentSeason(season);
        // Comes last, once the ID, template, tracks and parent season are all set.
        pass->Initialize();
        state.ResumeTiming();
        for (int intake = 0; intake < BATTLE_PASS_INTAKES; ++intake)
            listener->Earned->Dispatch(1);
        // Read once per 10,000 intakes and inside the timed part; DoNotOptimize keeps the result
        // in use.
        benchmark::DoNotOptimize(pass->GetNumberOfUnclaimedRewards());
        // Tiers count from zero, so the top of 100 is 99. A lower value means that the dispatched
        // points did not all reach the pass, and the timing would be meaningless.
        if (pass->CurrentTier() != BATTLE_PASS_TIERS - 1)
            state.SkipWithError("the pass did not reach its top tier");
        intakes += BATTLE_PASS_INTAKES;
        state.PauseTiming();
        // Ends this pass, untimed, before the next iteration dispatches on the same shared signal.
        pass->Terminate();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(intakes);
}
BENCHMARK(BM_BattlePassPointIntake)->Unit(benchmark::kMillisecond);

// The tier arithmetic alone on the same running totals.
void BM_BattlePassCalculateTierBaseline(benchmark::State& state)
{
    const auto tiers = BenchBattlePassTemplate(nullptr);
    int64_t intakes = 0;
    for (auto _ : state)
    {
        // Walks through the totals 1 to 10,000, the same ones that the intake benchmark passes
        // through one point at a time.
        for (int total = 1; total <= BATTLE_PASS_INTAKES; ++total)
            benchmark::DoNotOptimize(tiers->CalculateTier(total));
        intakes += BATTLE_PASS_INTAKES;
    }
    // One item is one point here as in the intake benchmark, so the two rates compare directly.
    state.SetItemsProcessed(intakes);
}
BENCHMARK(BM_BattlePassCalculateTierBaseline)->Unit(benchmark::kMillisecond);

} // namespace
