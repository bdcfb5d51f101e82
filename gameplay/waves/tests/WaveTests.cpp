/*
 * Checks the wave code at two levels. The reward tests call WaveRewardHandler and
 * LevelFlowDefinition directly, with no level running, and compare exact payouts and log lines.
 * The flow test puts its own waves into the current world's first mission, plays it to the battle,
 * and records when each enemy spawns while it kills them, so that spawning, the end of the wave
 * and the coins are checked together.
 */
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/battle/BattleInterfaces.h"
#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/testing/LevelFlowTestSupport.h"
#include "gameplay/units/AUnitController.h"
#include "gameplay/units/UnitDefinitions.h"
#include "gameplay/waves/EnemyWaveController.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "gameplay/waves/WaveRewardHandler.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/runtime/Time.h"
#include "platform/testing/EngineFixture.h"

namespace Cogfront::WaveTests
{
namespace
{

Engine::Ptr<WavePreset> Wave(int32_t reward, std::vector<Engine::Ptr<EnemyDispersion>> groups)
{
    auto wave = Engine::MakeObject<WavePreset>();
    wave->SetRunCurrencyAmountReward(reward);
    wave->SetEnemies(std::move(groups));
    return wave;
}

// The range and count go in through Set, without the checks made on loading, so each test must
// pass a valid schedule.
Engine::Ptr<EnemyDispersion> Group(Engine::Ptr<UnitID> unit, float from, float to, int32_t count)
{
    auto group = Engine::MakeObject<EnemyDispersion>();
    group->Set(std::move(unit), {from, to}, count);
    return group;
}

class WaveRewardTest : public Engine::EngineFixture
{
};

TEST_F(WaveRewardTest, EachKillPaysItsShareAndEveryWaveTotalsItsReward)
{
    struct Case
    {
        std::vector<std::pair<int32_t, int32_t>> waves; // reward, enemies
        std::vector<std::vector<int32_t>> paid;
    };
    // With 10 coins for 4 enemies the share is 2.5: the carry goes 0.5, 1.0, 0.5, so the kills pay
    // 2, 3 and 2, and the last takes the remaining 3. In a wave of one enemy the first kill is
    // also the last and pays the full reward.
    const std::vector<Case> cases{
        {{{10, 3}}, {{3, 3, 4}}},
        {{{10, 4}}, {{2, 3, 2, 3}}},
        // The 2/3 coin left by the first wave carries into the second's first kills.
        {{{10, 3}, {10, 4}}, {{3, 3, 4}, {3, 2, 3, 2}}},
        {{{0, 2}, {5, 1}}, {{0, 0}, {5}}},
    };
    for (const Case& c : cases)
    {
        // A new handler per case starts with no carried fraction. Without a controller it hears no
        // deaths, so the loop below counts the kills by calling NextKillAmount itself.
        const auto handler = Engine::MakeObject<WaveRewardHandler>(nullptr);
        for (size_t w = 0; w < c.waves.size(); ++w)
        {
            SCOPED_TRACE(testing::Message() << "wave " << w << " of case starting " << c.waves.front().first << "/"
                                            << c.waves.front().second);
            const auto [reward, enemies] = c.waves[w];
            // The payout reads just the reward and the enemy count, so the group needs neither a
            // unit nor a schedule.
            handler->RegisterEventsForWave(Wave(reward, {Group(nullptr, 0.0f, 0.0f, enemies)}));
            std::vector<int32_t> paid;
            for (int32_t kill = 0; kill < enemies; ++kill)
                paid.push_back(handler->NextKillAmount());
            EXPECT_EQ(paid, c.paid[w]);
            EXPECT_EQ(std::accumulate(paid.begin(), paid.end(), 0), reward);
            // Clears the counts but keeps the fraction, which the third case depends on: 0.67
            // carried plus 0.5 passes 1, so the second wave opens with 3 instead of 2.
            handler->UnregisterEvents();
        }
    }
}

TEST_F(WaveRewardTest, AnOutOfRangeWaveIsLoggedAndNone)
{
    auto flow = Engine::MakeObject<LevelFlowDefinition>();
    flow->SetWavePresets({Wave(1, {}), Wave(2, {})});
    // The nearest indices outside a flow of two waves, one on each side.
    for (const int32_t index : {-1, 2})
    {
        EXPECT_EQ(flow->GetWavePreset(index), nullptr);
        EXPECT_TRUE(log().ContainsFragment("Wave index " + std::to_string(index) + " is out of range."));
    }
    EXPECT_EQ(flow->GetWavePreset(1)->RunCurrencyAmountReward(), 2);
}

// Waves of the sample raider role played through the level, every enemy killed the frame after it spawned.
class WaveFlowTest : public Testing::LevelFlowFixture
{
protected:
    Engine::Ptr<UnitID> Raider() const { return database->Get<UnitID>("gameplay/units/EnemyRaider"); }
    void Play(std::vector<Engine::Ptr<WavePreset>> waves)
    {
        auto flow = Engine::MakeObject<LevelFlowDefinition>();
        flow->SetWavePresets(std::move(waves));
        // The flow has to be in place before StartMission, so that the mission plays these waves.
        worlds->GetCurrentWorld()->Definition()->Missions()[0]->SetFlow(flow);
        StartMission();
        const auto parts = Testing::CurrentLevelScene();
        parts->States->OnCurrentStateChangedSignal().AddListener([this](Engine::Ptr<ALevelState> state) {
            if (state != nullptr && state->StateType() == LevelStateType::Battle)
                battleStarted = Engine::Time::timeAsDouble();
        });
        // Both listeners are added before the battle button is pressed, so the first spawn is
        // recorded and has a battle start to be measured from.
        parts->Waves->EnemySpawnedSignal().AddListener([this](Engine::Ptr<AUnitController> unit) {
            // Times count from half a second after the battle state begins, which is the zero of
            // the expected schedule.
            spawnedAt.push_back(Engine::Time::timeAsDouble() - battleStarted - 0.5);
            spawnedKinds.push_back(unit->gameObject()->Name());
        });
        StepUntil([this] { return CurrentState() == LevelStateType::Build; });
        parts->BattleButton->Press();
    }
    // Kills every enemy of the level.
    void KillEnemies() const
    {
        // Works on a copy of the list, so a kill that changes the level's own list cannot upset
        // the loop.
        const std::vector<Engine::Ptr<IBattleEntity>> entities = levels->CurrentLevelInstance()->BattleEntities();
        for (const auto& entity : entities)
            if (entity->Team() == GameplayGlobalData::ENEMY_TEAM)
                entity->Terminate();
    }

    double battleStarted = 0.0;
    std::vector<double> spawnedAt;
    std::vector<std::string> spawnedKinds;
};

TEST_F(WaveFlowTest, GroupsSpawnSideBySideOnTheirSchedulesAndTheWaveEndsOnlyOnceTheyAreDone)
{
    // The first group's interval is 8 / 2 = 4 seconds, giving spawns at 0 and 4. The second adds
    // one at 1, and the third adds three at 2 because its range has no length.
    Play({Wave(12, {Group(Raider(), 0.0f, 8.0f, 2), Group(Raider(), 1.0f, 1.0f, 1), Group(Raider(), 2.0f, 2.0f, 3)})});
    const auto level = levels->CurrentLevelInstance();
    // All but the last enemy are dead long before it comes: the wave goes on.
    StepUntil([this] { return spawnedAt.size() == 5; });
    // Clears the field again and again while the first group still waits for its second enemy: an
    // empty level alone must not finish the wave.
    for (int frame = 0; frame < 64; ++frame)
    {
        KillEnemies();
        Step();
    }
    EXPECT_EQ(level->WaveIndex(), 0);
    EXPECT_EQ(CurrentState(), LevelStateType::Battle);
    // Taken after five kills at 12 / 6 = 2 coins each, so 2 of the 12 are left for the last one.
    const int32_t coinsBeforeLast = RunCoins();
    StepUntil([&] {
        KillEnemies();
        return level->WaveIndex() == 1;
    });
    const std::vector<double> expected{0.0, 1.0, 2.0, 2.0, 2.0, 4.0};
    ASSERT_EQ(spawnedAt.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(spawnedAt[i], expected[i], 1e-6) << i;
    // The wave ends at 4, with its last spawn and kill, and does not wait for the 8 at which the
    // first group's range closes.
    EXPECT_NEAR(Engine::Time::timeAsDouble() - battleStarted - 0.5, 4.0, 1e-6) << "won as the last enemy died";
    // Searching backwards from position 0 can match only at the start, so this tests the name's
    // prefix and allows any ending.
    EXPECT_EQ(spawnedKinds.front().rfind("Swordsman", 0), 0u) << "the world's unit for the role";
    EXPECT_EQ(RunCoins() - coinsBeforeLast, 2) << "the last kill pays the rest of the wave's 12 coins";
}

} // namespace
} // namespace Cogfront::WaveTests
