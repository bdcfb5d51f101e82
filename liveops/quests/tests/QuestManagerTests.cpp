/*
 * Runs a quest manager with real save data, timers and two categories through loading, resets, a
 * restart and a missing setting. Loading is spread over frames, so tests start it, step the frames
 * and then look at the stored task. Quests report to their category, the category to the manager,
 * and the manager's signals end in the fixture's counters. The categories belong to the fixture
 * and outlive a destroyed manager, which lets a test check that the manager has let go of them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "liveops/quests/QuestGenerateStrategies.h"
#include "liveops/quests/QuestManager.h"
#include "liveops/quests/tests/QuestSaveFixture.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tasks/Task.h"

namespace QuestManagerTests
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;
using Engine::LogLevel;
using Vesk::Core::GlobalManager::AGame;
using QuestList = QuestInstanceList;

struct ManagerSignalCounts
{
    int state = 0, completed = 0, claimed = 0, replaced = 0;
    // Not owned; it is compared by address with the fixture's category.
    AQuestCategoryDefinition* lastCategory = nullptr;
};

// A timer service and a quest manager over the fixture's data with the categories "daily" (makes daily_a and daily_c
// at each reset) and "weekly" (locked until its requirement is fulfilled).
class QuestManagerTest : public QuestSaveFixture
{
protected:
    void SetUp() override
    {
        QuestSaveFixture::SetUp();
        timers = StartTimers();
        MakeCategories();
    }
    void TearDown() override
    {
        // Some tests destroy the manager themselves, hence the alive check. It has to go before
        // the base fixture takes away the tracker and the data it works with.
        if (manager != nullptr && Engine::IsAlive(manager->gameObject()))
            Engine::DestroyImmediate(manager->gameObject());
        QuestSaveFixture::TearDown();
    }

    void MakeCategories()
    {
        daily = Engine::MakeObject<TestQuestCategory>();
        daily->SetSaveID("daily");
        daily->SetQuests({dailyA, dailyB, dailyC});
        // daily_b belongs to the category but not to this strategy, so a reset makes daily_a and
        // daily_c and never daily_b.
        auto specific = Engine::MakeObject<SpecificQuestGenerateStrategy>();
        specific->SetQuests({dailyA, dailyC});
        daily->SetGenerateStrategy(specific);
        daily->SetGenerateStrategyContext(nullptr);
        weekly = Engine::MakeObject<TestQuestCategory>();
        weekly->SetSaveID("weekly");
        weekly->SetQuests({dailyB});
        weekly->SetGenerateStrategyContext(Engine::MakeObject<QuestAmountGenerateStrategyContext>(1));
        requirement = Engine::MakeObject<SwitchRequirement>();
        weekly->SetUnlockRequirement(requirement);
    }

    // The manager, loaded as the loader does: one frame per category.
    void StartManager()
    {
        // Data, categories and listeners are all in place before Load, because Load already
        // initializes the first category before it returns, and a signal sent then would otherwise
        // go uncounted.
        manager = Engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        manager->SetQuestsDataVariable(MakeDataVariable());
        manager->SetQuestCategories({daily, weekly});
        manager->StateUpdatedSignal().AddListener([this] { ++counts.state; });
        manager->QuestCompletedSignal().AddListener(
            [this](const AQuestCategoryDefinition::QuestPtr&, AQuestCategoryDefinition* category) {
                ++counts.completed;
                counts.lastCategory = category;
            });
        manager->QuestRewardClaimedSignal().AddListener(
            [this](const AQuestCategoryDefinition::QuestPtr&, AQuestCategoryDefinition*) { ++counts.claimed; });
        manager->QuestReplacedSignal().AddListener([this](const AQuestCategoryDefinition::QuestPtr&,
                                                          const AQuestCategoryDefinition::QuestPtr&,
                                                          AQuestCategoryDefinition*) { ++counts.replaced; });
        load = manager->Load(nullptr);
    }
    bool Registered() const
    {
        // Comparing with the fixture's manager keeps a service left by a different manager from
        // passing as this one.
        Engine::Ptr<QuestManager> found;
        return AGame::TryGetService(found) && found == manager;
    }

    Engine::Ptr<Vesk::Timer::TimerManager> timers;
    Engine::Ptr<TestQuestCategory> daily, weekly;
    Engine::Ptr<SwitchRequirement> requirement;
    Engine::Ptr<QuestManager> manager;
    Engine::Task<> load;
    ManagerSignalCounts counts;
};

TEST_F(QuestManagerTest, TheServiceRegistersOnceEveryCategoryHasItsDataAndRelaysWhatTheyReport)
{
    StartManager();
    // The first category is ready as soon as Load returns, but the service must stay hidden until
    // both categories have been handled two frames later. A locked category does not hold the load
    // back: weekly is still uninitialized when it completes.
    EXPECT_TRUE(daily->IsInitialized());
    EXPECT_FALSE(Registered());
    Step(2);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(Registered());
    EXPECT_FALSE(weekly->IsInitialized());
    EXPECT_TRUE(manager->QuestDataSO()->Migrated());

    // The refused reset of weekly is logged and does not keep daily from being reset.
    manager->ResetAllCategories();
    EXPECT_EQ(daily->ResetsCount(), 1);
    EXPECT_EQ(weekly->ResetsCount(), 0);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "[QuestSystem] - Category weekly is not initialized yet"));
    EXPECT_GE(counts.state, 1);
    EXPECT_TRUE(manager->HasAnyNewQuests());
    EXPECT_FALSE(manager->HasAnyClaimableRewards());

    // The first quest is daily_a; two advances meet its goal of 2.
    const auto quest = std::dynamic_pointer_cast<CounterQuest>(daily->GetCurrentQuests().at(0));
    quest->Advance();
    quest->Advance();
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(counts.lastCategory, daily.get());
    EXPECT_TRUE(manager->HasAnyClaimableRewards());
    quest->SetClaimed();
    EXPECT_EQ(counts.claimed, 1);
    daily->SwapQuest(daily->GetCurrentQuests().at(1));
    EXPECT_EQ(counts.replaced, 1);

    // Fulfilling dispatches the change at once, so weekly is initialized without another frame.
    requirement->Fulfil();
    EXPECT_TRUE(weekly->IsInitialized());
    manager->ResetAllCategories();
    EXPECT_EQ(weekly->ResetsCount(), 1);

    // After this the category must no longer reach the manager: resetting daily leaves the state
    // count where it was.
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(Registered());
    const int states = counts.state;
    daily->ResetQuests();
    EXPECT_EQ(counts.state, states);
    EXPECT_FALSE(daily->IsInitialized());
}

TEST_F(QuestManagerTest, ARestartReadsTheQuestsCountsAndArchivesBack)
{
    StartManager();
    Step(2);
    manager->ResetAllCategories();
    const auto first = std::dynamic_pointer_cast<CounterQuest>(daily->GetCurrentQuests().at(0));
    first->Advance();
    first->Advance();
    // The first reset made daily_a and daily_c, and daily_a was completed but not claimed. This
    // reset keeps the claimable daily_a, archives the unfinished daily_c and adds a new daily_a
    // and daily_c, which gives 1 + 2 = 3 current quests.
    manager->ResetAllCategories();
    ASSERT_EQ(daily->GetCurrentQuests().size(), 3u);
    // Gives the pending save its frame before the manager is destroyed; the second run reads what
    // was written here.
    Step();
    Engine::DestroyImmediate(manager->gameObject());

    NextRun();
    RegisterTracker();
    // daily_c is now unknown to the translator, so the saved quests that refer to it come back
    // with a placeholder definition. The placeholder keeps the id, which is how the archived one
    // is still recognized as daily_c.
    translator->SetDefinitions({dailyA, dailyB});
    // The next run starts without services, so tracker and timers are set up again ahead of the
    // manager, in the same order as in SetUp.
    timers = StartTimers();
    MakeCategories();
    StartManager();
    Step(2);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(daily->ResetsCount(), 2);
    const QuestList& current = daily->GetCurrentQuests();
    ASSERT_EQ(current.size(), 3u);
    const auto kept = std::dynamic_pointer_cast<CounterQuest>(current[0]);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Definition(), dailyA);
    EXPECT_TRUE(kept->IsClaimable());
    EXPECT_EQ(kept->TimeCompleted(), 40);
    EXPECT_EQ(current[1]->Definition(), dailyA);
    EXPECT_NE(std::dynamic_pointer_cast<InvalidatedQuestDefinition>(current[2]->Definition()), nullptr);
    ASSERT_EQ(daily->GetArchivedQuests().size(), 1u);
    EXPECT_EQ(daily->GetArchivedQuests()[0]->Definition()->SaveID(), "daily_c");
    EXPECT_TRUE(manager->HasAnyClaimableRewards());
}

TEST_F(QuestManagerTest, WithoutTheDataVariableTheErrorIsLoggedAndNoCategoryStarts)
{
    manager = Engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
    manager->SetQuestCategories({daily});
    // The missing variable is reported through the log and not through the task, which still
    // completes successfully, so a caller awaiting the load is not held up.
    load = manager->Load(nullptr);
    Step();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(WasLogged(LogLevel::Error, "[QuestManager] _QuestsDataVariable is not set: no quests are kept."));
    EXPECT_FALSE(daily->IsInitialized());
    EXPECT_EQ(manager->QuestChangedDirtyFlag(), Vesk::Saving::Dirty::DirtyFlag::NoChange);
    // Without data the categories were never started, so a reset makes no quests.
    manager->ResetAllCategories();
    EXPECT_TRUE(daily->GetCurrentQuests().empty());
}

} // namespace QuestManagerTests
