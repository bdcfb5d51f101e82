/*
 * Checks how world progress advances, is counted, is saved and is mended when the saved values are
 * out of range. Each test starts a WorldManager over a group built in memory, then drives it
 * through world instances and reads the result from the manager or from the saved JSON. Saving is
 * deferred, so Step has to run before the save folder shows a change. A restart is played by
 * destroying the manager, calling NextRun and starting another manager over the same folder.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldGroup.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/WorldProgressSaveData.h"
#include "gameplay/worlds/WorldProgressSaveDataVariable.h"
#include "gameplay/worlds/WorldSaveData.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tasks/Task.h"

namespace Cogfront::WorldProgressTests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

// Builds a world whose missions are all default configs; just their number matters to these tests.
// The id serves as both name and save id.
Engine::Ptr<WorldDefinition> MakeWorld(const std::string& id, int missions)
{
    auto world = Engine::MakeObject<WorldDefinition>();
    world->SetName(id);
    world->SetSaveID(id);
    std::vector<Engine::Ptr<MissionConfig>> configs;
    for (int index = 0; index < missions; ++index)
        configs.push_back(Engine::MakeObject<MissionConfig>());
    world->SetMissions(std::move(configs));
    return world;
}

// Shares one group between the managers a test starts: authored worlds of 10, 12 and 5 missions at
// indices 0 to 2, then looping worlds of 4 and 6. The expected ranks and indices in the tests
// follow from these counts.
class WorldProgressTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        group = Engine::MakeObject<WorldGroup>();
        group->SetWorlds({MakeWorld("meadow", 10), MakeWorld("foundry", 12), MakeWorld("glacier", 5)},
                         {MakeWorld("ember", 4), MakeWorld("storm", 6)});
    }

    // A world manager over the save folder's progress, loaded.
    // The managers hold their progress, which holds its variable: destroyed here, they let go of both.
    void TearDown() override
    {
        // A test that plays a restart has already destroyed its first manager, which is still in
        // the list, so dead entries are skipped.
        for (const auto& started : managers)
            if (Engine::IsAlive(started))
                Engine::DestroyImmediate(started->gameObject());
        managers.clear();
        DataContainerFixture::TearDown();
    }

    // Group and save variable are set before Load, which works on them. Load is called through the
    // ILoadable interface, and the Step after it lets the task finish, so callers get a manager
    // whose progress is ready.
    Engine::Ptr<WorldManager> StartManager()
    {
        auto manager = Engine::GameObject::Create("Worlds")->AddComponent<WorldManager>();
        managers.push_back(manager);
        manager->SetWorldGroup(group);
        manager->SetSaveDataVariable(
            MakeVariable<WorldProgressSaveDataVariable>(MakeDefinition("gameplay"), "worldProgress"));
        Engine::Task<> load = static_cast<Vesk::Loader::ILoadable&>(*manager).Load(nullptr);
        Step();
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        EXPECT_EQ(AGame::Service<WorldManager>(), manager);
        return manager;
    }
    Engine::Json Saved() const
    {
        const Engine::Json items = ContainerJson("gameplay");
        // The container keeps the variable as a string that itself holds JSON, hence the second
        // parse. A null result means nothing has been written yet.
        return items.is_null() ? items : Engine::ParseJson(items["D"]["worldProgress"].get<std::string>());
    }
    // Completes every mission of the current world, as the level does after the last won wave.
    void CompleteCurrentWorld(WorldManager& manager)
    {
        // The world is taken before the highest index is raised, because raising it moves the
        // manager on to the next world.
        const auto world = manager.GetCurrentWorld();
        // Missions are recorded by zero-based index, and recording the last one counts all before
        // it: index 9 in a world of 10 gives 10 completed.
        world->RecordMissionCompleted(world->TotalMissionCount() - 1);
        // The maximum keeps a replay of an earlier world from lowering the highest completed
        // index.
        manager.SetHighestWorldIndexCompleted(std::max(manager.HighestWorldIndexCompleted(), world->WorldIndex()));
    }

    Engine::RebootRegistry reboots;
    // Holds each manager started, including ones a test destroys itself, so that TearDown leaves
    // none alive.
    std::vector<Engine::Ptr<WorldManager>> managers;
    Engine::Ptr<WorldGroup> group;
};

TEST_F(WorldProgressTest, ANewSaveStartsInWorldZeroAndCompletingItOpensTheNext)
{
    const auto manager = StartManager();
    EXPECT_EQ(manager->GetCurrentWorld()->WorldIndex(), 0);
    // -1 stands for no world completed; world 0 is open even so.
    EXPECT_EQ(manager->HighestWorldIndexCompleted(), -1);
    EXPECT_EQ(manager->HighestWorldReachedIndex(), 0);
    EXPECT_TRUE(manager->GetOrCreateWorldInstance(0)->IsUnlocked());
    EXPECT_FALSE(manager->GetOrCreateWorldInstance(1)->IsUnlocked());

    int changes = 0;
    manager->OnWorldsChanged().AddListener(Engine::Signal<>::Callback([&changes] { ++changes; }));
    CompleteCurrentWorld(*manager);
    EXPECT_EQ(changes, 2) << "the record and the advance";
    EXPECT_EQ(manager->GetCurrentWorld()->WorldIndex(), 1);
    EXPECT_TRUE(manager->GetOrCreateWorldInstance(1)->IsUnlocked());
    EXPECT_FALSE(manager->GetOrCreateWorldInstance(2)->IsUnlocked());

    // Anything below -1 is raised to -1. With no world completed, world 1 is locked again and the
    // current world falls back to 0.
    manager->SetHighestWorldIndexCompleted(-7);
    EXPECT_EQ(manager->HighestWorldIndexCompleted(), -1);
    EXPECT_EQ(manager->GetCurrentWorld()->WorldIndex(), 0);
}

TEST_F(WorldProgressTest, RanksAndTotalIndicesCountTheMissionsOfEveryEarlierWorld)
{
    const auto manager = StartManager();
    // Ranks count from 1 and total indices from 0: world 0 has 10 missions, so mission index 2 of
    // world 1 has rank 10 + 2 + 1 = 13 and total index 12.
    EXPECT_EQ(manager->GetMissionRank(1, 2), 13);
    EXPECT_EQ(manager->GetTotalMissionIndex(1, 2), 12);
    EXPECT_EQ(manager->GetMissionRank(1, 99), 22) << "past the last mission counts as the last";
    EXPECT_EQ(manager->GetMissionRank(0, 0), 1);
    // A world index below zero has rank 0, which no real mission has.
    EXPECT_EQ(manager->GetMissionRank(-1, 3), 0);
}

TEST_F(WorldProgressTest, WorldsPastTheAuthoredOnesLoopWithProgressOfTheirOwn)
{
    const auto manager = StartManager();
    const auto ember = group->LoopingWorlds()[0];
    const auto storm = group->LoopingWorlds()[1];
    EXPECT_EQ(manager->GetOrCreateWorldInstance(3)->Definition(), ember);
    EXPECT_EQ(manager->GetOrCreateWorldInstance(4)->Definition(), storm);
    EXPECT_EQ(manager->GetOrCreateWorldInstance(5)->Definition(), ember);
    // Indices 3 and 5 share the ember definition, but progress belongs to the world index.
    // Recording mission 1 at index 3 gives 2 completed there and leaves index 5 at 0.
    manager->GetOrCreateWorldInstance(3)->RecordMissionCompleted(1);
    EXPECT_EQ(manager->GetOrCreateWorldInstance(3)->CompletedMissions(), 2);
    EXPECT_EQ(manager->GetOrCreateWorldInstance(5)->CompletedMissions(), 0);
    // Looping worlds count once for each index passed: 37 missions lie in worlds 0 to 4, so the
    // first mission of world 5 has rank 38.
    EXPECT_EQ(manager->GetMissionRank(5, 0), 10 + 12 + 5 + 4 + 6 + 1);
}

TEST_F(WorldProgressTest, CompletingAMissionCountsTheOnesBeforeItAndAReplayChangesNothing)
{
    const auto manager = StartManager();
    const auto glacier = manager->GetOrCreateWorldInstance(2);
    int changes = 0;
    glacier->OnDataChanged().AddListener(Engine::Signal<>::Callback([&changes] { ++changes; }));
    glacier->RecordMissionCompleted(2);
    EXPECT_EQ(glacier->CompletedMissions(), 3);
    EXPECT_EQ(glacier->CurrentMissionIndex(), 3);
    // Mission 0 would give a count of 1, below the 3 already reached, so the count stays and no
    // second signal is raised.
    glacier->RecordMissionCompleted(0);
    EXPECT_EQ(glacier->CompletedMissions(), 3);
    EXPECT_EQ(changes, 1);
    glacier->SetCompletedMissions(7);
    // The current index stops at the last mission: 7 completed out of 5 still gives 4.
    EXPECT_EQ(glacier->CurrentMissionIndex(), 4) << "a completed world keeps offering its last mission";
}

TEST_F(WorldProgressTest, ProgressSurvivesARestartOverTheSameSaveFolder)
{
    auto manager = StartManager();
    CompleteCurrentWorld(*manager);
    manager->GetCurrentWorld()->RecordMissionCompleted(4);
    Engine::Ptr<WorldSaveData> first;
    ASSERT_TRUE(manager->SaveData()->TryGetWorldSaveData(0, first));
    // The lost count is changed on the record itself, not through the manager, and must reach the
    // save all the same.
    first->SetLostCount(2);
    EXPECT_TRUE(Saved().is_null()) << "written at the end of the frame";
    Step();
    // The keys of "worldData" are world indices. World 0 has all 10 missions, and recording
    // mission 4 in world 1 gives 5.
    EXPECT_EQ(Saved(), Engine::ParseJson(R"({"currWI": 1, "hcWI": 0, "worldData": {
        "0": {"lostCount": 2, "complMissions": 10}, "1": {"lostCount": 0, "complMissions": 5}}})"));

    // The old manager has to go before NextRun, since it holds the progress and the variable of
    // the ended run.
    Engine::DestroyImmediate(manager->gameObject());
    manager.reset();
    NextRun();
    manager = StartManager();
    EXPECT_EQ(manager->HighestWorldIndexCompleted(), 0);
    EXPECT_EQ(manager->GetCurrentWorld()->WorldIndex(), 1);
    EXPECT_EQ(manager->GetCurrentWorld()->CompletedMissions(), 5);
    EXPECT_EQ(manager->GetOrCreateWorldInstance(0)->CompletedMissions(), 10);
    // Fetched again, because the pointer from before the restart belongs to the old run's data.
    ASSERT_TRUE(manager->SaveData()->TryGetWorldSaveData(0, first));
    EXPECT_EQ(first->LostCount(), 2);
}

// Each case stores one damaged value and names the progress and the log line expected after
// loading. The highest completed world is limited by the records first, then the current world to
// one past it. In the third case world 0 is complete but world 5 is not reached through finished
// worlds, so the highest becomes 0 and the current world 1.
TEST_F(WorldProgressTest, DamagedSavedProgressIsPutBackInRangeAndTheRestKept)
{
    struct Case
    {
        const char* Name;
        const char* Saved;
        int Current;
        int Highest;
        int CompletedInWorld0;
        const char* Logged;
    };
    const std::vector<Case> cases = {
        {"a huge current world", R"({"currWI":2000000000,"hcWI":0,"worldData":{"0":{"complMissions":10}}})", 1, 0, 10,
         "Saved \"currWI\" 2000000000 is outside 0 to 1 - using 1"},
        {"a negative current world", R"({"currWI":-3,"hcWI":-1,"worldData":{"0":{"complMissions":4}}})", 0, -1, 4,
         "Saved \"currWI\" -3 is outside 0 to 0 - using 0"},
        {"a highest world the records do not bear out",
         R"({"currWI":2000000000,"hcWI":1999999999,"worldData":{"0":{"complMissions":10},"5":{"complMissions":1}}})", 1,
         0, 10, "Saved \"hcWI\" 1999999999 is outside -1 to 0 - using 0"},
        {"a highest world below none", R"({"currWI":0,"hcWI":-9,"worldData":{}})", 0, -1, 0,
         "Saved \"hcWI\" -9 is outside -1 to -1 - using -1"},
        {"a negative mission count", R"({"currWI":0,"hcWI":-1,"worldData":{"0":{"complMissions":-5}}})", 0, -1, 0,
         "Saved \"complMissions\" of world 0 -5 is outside 0 to 2147483647 - using 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Engine::Json text = Engine::Json::object();
        // The saved text goes in as a string, not as nested JSON, matching how Saved reads it
        // back.
        text["D"]["worldProgress"] = c.Saved;
        WriteContainer("gameplay", text.dump());
        // Cleared for each case, so that a line logged by an earlier one cannot satisfy the check.
        log().Clear();
        auto manager = StartManager();
        EXPECT_TRUE(log().ContainsFragment(c.Logged));
        EXPECT_EQ(manager->GetCurrentWorld()->WorldIndex(), c.Current);
        EXPECT_EQ(manager->HighestWorldIndexCompleted(), c.Highest);
        EXPECT_EQ(manager->GetOrCreateWorldInstance(0)->CompletedMissions(), c.CompletedInWorld0);
        Step();
        EXPECT_EQ(Saved()["currWI"], c.Current) << "the mended values are saved";
        // Ends the run completely, so the next case loads its own container instead of this one's
        // progress.
        Engine::DestroyImmediate(manager->gameObject());
        manager.reset();
        NextRun();
    }
}

} // namespace
} // namespace Cogfront::WorldProgressTests
