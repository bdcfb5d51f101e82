/*
 * Tests a quest category through its public operations: resets under each clearing strategy,
 * regeneration, replacement, unlocking, swapping, and its asset and JSON forms. The fixture builds
 * the category and counts its signals through listeners. Most tests put quests into the data
 * object first, call InitializeWhenUnlocked, act, and then compare the current and archived lists
 * and the counts. That order matters, because initialisation is where the category starts to
 * follow the stored quests. The swap tests add a fixed clock and a running timer service.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/saving/AJsonDataStorage.h"
#include "data/serialization/JsonSerializer.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestGenerateStrategies.h"
#include "liveops/quests/tests/QuestSaveFixture.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/assets/AssetDatabase.h"
#include "progression/timers/TimerManager.h"

namespace QuestCategoryTests
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;
using Engine::LogLevel;
using Vesk::QuestSystem::Data::QuestDataSO;
using QuestList = QuestInstanceList;

// Tallies what the category announced, so a test can tell a silent change from an announced one.
struct CategorySignalCounts
{
    int willReset = 0, reset = 0, state = 0, completed = 0, claimed = 0, replaced = 0;
    // Keeps the values in order of arrival: a swap should report false first and true once the
    // cooldown is over.
    std::vector<bool> swapUpdates;
};

// A category "daily" over the definitions daily_a, daily_b and daily_c, generating two random quests a reset, over
// quest data of its own (no save container: these tests look at the lists).
class QuestCategoryTest : public QuestSaveFixture
{
protected:
    void SetUp() override
    {
        QuestSaveFixture::SetUp();
        category->SetSaveID("daily");
        category->SetQuests({dailyA, dailyB, dailyC});
        // The amount of 2 is what the later size checks count on: quests kept plus two new ones.
        category->SetGenerateStrategyContext(Engine::MakeObject<QuestAmountGenerateStrategyContext>(2));
        // The listeners go on before initialisation, so signals sent during it are counted too.
        // Tests that check one step therefore note the state count beforehand.
        category->QuestsWillResetSignal().AddListener([this] { ++counts.willReset; });
        category->QuestsResetSignal().AddListener([this] { ++counts.reset; });
        category->StateUpdatedSignal().AddListener([this] { ++counts.state; });
        category->QuestCompletedSignal().AddListener(
            [this](const AQuestCategoryDefinition::QuestPtr&, AQuestCategoryDefinition*) { ++counts.completed; });
        category->QuestRewardClaimedSignal().AddListener(
            [this](const AQuestCategoryDefinition::QuestPtr&, AQuestCategoryDefinition*) { ++counts.claimed; });
        category->QuestReplacedSignal().AddListener([this](const AQuestCategoryDefinition::QuestPtr&,
                                                           const AQuestCategoryDefinition::QuestPtr&,
                                                           AQuestCategoryDefinition*) { ++counts.replaced; });
        category->QuestSwapTimerUpdatedSignal().AddListener(
            [this](bool canSwap) { counts.swapUpdates.push_back(canSwap); });
    }
    void TearDown() override
    {
        // Destroyed while the base fixture is still set up, and only then is that taken down.
        category->Destroy();
        QuestSaveFixture::TearDown();
    }

    // Two steps finish a quest: progress 0 is untouched, 1 is unfinished, and 2 is complete with
    // its reward still to claim.
    Engine::Ptr<CounterQuest> NewQuest(const Engine::Ptr<CounterQuestDefinition>& definition, int progress = 0)
    {
        auto quest = std::dynamic_pointer_cast<CounterQuest>(definition->CreateInstance());
        for (int step = 0; step < progress; ++step)
            quest->Advance();
        return quest;
    }
    // Counts log lines and not occurrences, so a line that holds the fragment twice counts once.
    int ErrorsContaining(std::string_view fragment)
    {
        return static_cast<int>(std::ranges::count_if(Logged(LogLevel::Error), [fragment](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
    // Generated quests are of the category's definitions; the others were put there by the test.
    static int GeneratedCount(const QuestList& quests, const QuestList& known)
    {
        // Compares pointers, so a new quest of the same definition as a known one still counts as
        // generated.
        int generated = 0;
        for (const auto& quest : quests)
            generated += std::ranges::find(known, quest) == known.end() ? 1 : 0;
        return generated;
    }

    Engine::Ptr<TestQuestCategory> category = Engine::MakeObject<TestQuestCategory>();
    Engine::Ptr<QuestDataSO> data = Engine::MakeObject<QuestDataSO>();
    CategorySignalCounts counts;
};

// With nothing to generate from, the reset stops halfway: the current quest is archived and the
// "will reset" signal goes out, but neither the reset signal nor the reset count follows.
TEST_F(QuestCategoryTest, AResetWithoutDefinitionsClearsAndAnnouncesOnlyThatItWillReset)
{
    category->SetQuests({});
    data->AddQuests({NewQuest(dailyA)}, "daily");
    category->InitializeWhenUnlocked(data);
    category->ResetQuests();
    EXPECT_EQ(counts.willReset, 1);
    EXPECT_EQ(counts.reset, 0);
    EXPECT_EQ(category->ResetsCount(), 0);
    EXPECT_TRUE(category->GetCurrentQuests().empty());
    EXPECT_EQ(category->GetArchivedQuests().size(), 1u);
}

// Runs a reset under each strategy with one claimable, one claimed and one unfinished quest, plus
// one archived earlier.
TEST_F(QuestCategoryTest, EachClearingStrategyKeepsArchivesOrDropsItsQuestsAndTheNewOnesFollow)
{
    struct Case
    {
        QuestClearingStrategy strategy;
        std::vector<int> current;  // indexes into {claimable, claimed, unfinished} kept current, in order
        std::vector<int> archived; // after the quest archived before
        bool archiveKept;
    };
    // The archived indexes run backwards, since the quests are archived from the end of the list.
    // With KeepClaimable, the current list becomes the claimable quest and two new ones, and the
    // archive holds the old quest, then the unfinished, then the claimed one.
    const std::vector<Case> cases = {
        {QuestClearingStrategy::None, {0, 1, 2}, {}, true},
        {QuestClearingStrategy::ClearAll, {}, {2, 1, 0}, true},
        {QuestClearingStrategy::KeepClaimable, {0}, {2, 1}, true},
        {QuestClearingStrategy::ClearClaimed, {0, 2}, {1}, true},
        {QuestClearingStrategy::ClearAllIncludingArchive, {}, {}, false},
    };
    for (const Case& test : cases)
    {
        // Adds the strategy's number to a failure message, as all cases share the same checks.
        SCOPED_TRACE(static_cast<int>(test.strategy));
        // Each case needs a category and data without history, or archives and reset counts would
        // carry over. The new category has no listeners from SetUp, so this test looks at lists
        // and not at signals.
        category->Destroy();
        category = Engine::MakeObject<TestQuestCategory>();
        category->SetSaveID("daily");
        category->SetQuests({dailyA, dailyB, dailyC});
        category->SetGenerateStrategyContext(Engine::MakeObject<QuestAmountGenerateStrategyContext>(2));
        category->SetClearingStrategy(test.strategy);
        data = Engine::MakeObject<QuestDataSO>();
        const QuestList quests = {NewQuest(dailyA, 2), NewQuest(dailyB, 2), NewQuest(dailyC, 1)};
        // Index 1 becomes the claimed quest; index 0 stays claimable at progress 2 and index 2
        // unfinished at progress 1.
        quests[1]->SetClaimed();
        const auto old = NewQuest(dailyA);
        data->AddQuests(quests, "daily");
        data->AddQuest(old, "daily");
        // Archives just the one quest, which shows whether the reset keeps earlier entries and
        // puts its own after them.
        data->ArchiveQuests("daily", [&old](const auto& quest) { return quest == old; });
        category->InitializeWhenUnlocked(data);

        category->ResetQuests();
        const QuestList& current = category->GetCurrentQuests();
        // Stops the test on a wrong size, so the loop below cannot index past the end.
        ASSERT_EQ(current.size(), test.current.size() + 2);
        for (std::size_t index = 0; index < test.current.size(); ++index)
            EXPECT_EQ(current[index], quests[test.current[index]]) << index;
        EXPECT_EQ(GeneratedCount(current, quests), 2);
        QuestList archived;
        if (test.archiveKept)
            archived.push_back(old);
        // The expected archive starts with the earlier quest, if kept, and goes on in the order of
        // the case.
        for (const int index : test.archived)
            archived.push_back(quests[index]);
        EXPECT_EQ(category->GetArchivedQuests(), archived);
        EXPECT_EQ(category->ResetsCount(), 1);
    }
}

// The four quests are claimable, untouched, claimed and half done. The first and third stay in
// their order, the other two vanish, and the archive remains empty.
TEST_F(QuestCategoryTest, ClearingQuestsInProgressDropsOnlyTheUnfinishedOnesWithoutArchivingThem)
{
    const QuestList quests = {NewQuest(dailyA, 2), NewQuest(dailyB), NewQuest(dailyC, 2), NewQuest(dailyA, 1)};
    quests[2]->SetClaimed();
    data->AddQuests(quests, "daily");
    category->InitializeWhenUnlocked(data);
    const int statesBefore = counts.state;
    category->ClearCurrentQuestsInProgress();
    EXPECT_EQ(category->GetCurrentQuests(), (QuestList{quests[0], quests[2]}));
    EXPECT_TRUE(category->GetArchivedQuests().empty());
    // Two quests are dropped, but the state update is sent once for the whole operation.
    EXPECT_EQ(counts.state, statesBefore + 1);
    // This second step completes the dropped quest, so a listener still attached would raise the
    // count to 1.
    std::dynamic_pointer_cast<CounterQuest>(quests[3])->Advance();
    EXPECT_EQ(counts.completed, 0) << "a dropped quest is no longer followed";
}

// Regeneration shares the clearing and generating of a reset but is not one: three kept quests and
// two new ones make five, while the reset count stays 0.
TEST_F(QuestCategoryTest, ReRunningGenerationAppendsWithoutCountingOrResetSignals)
{
    const QuestList quests = {NewQuest(dailyA), NewQuest(dailyB), NewQuest(dailyC)};
    data->AddQuests(quests, "daily");
    category->InitializeWhenUnlocked(data);
    category->ReRunQuestGeneration(QuestClearingStrategy::None);
    const QuestList& current = category->GetCurrentQuests();
    ASSERT_EQ(current.size(), 5u);
    // The kept quests must come first and in their old order; the generated ones follow them.
    EXPECT_TRUE(std::equal(quests.begin(), quests.end(), current.begin()));
    EXPECT_EQ(category->ResetsCount(), 0);
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(counts.willReset + counts.reset, 0);
    EXPECT_GE(counts.state, 1);
}

TEST_F(QuestCategoryTest, RegisteredQuestsAreFollowedAndAClaimedOneLeavesWithRemoveOnComplete)
{
    // Switched on before initialisation, so the quest is registered with the option already in
    // force.
    category->SetRemoveQuestOnComplete(true);
    const auto quest = NewQuest(dailyA);
    data->AddQuests({quest}, "daily");
    category->InitializeWhenUnlocked(data);
    quest->Advance();
    // The second step completes the quest, which sends one signal and makes the reward claimable
    // without moving the quest.
    quest->Advance();
    EXPECT_EQ(counts.completed, 1);
    EXPECT_TRUE(category->HasAnyClaimableRewards());
    const int statesBefore = counts.state;
    // Claiming is what takes the quest from the current list to the archive, not completing it.
    quest->SetClaimed();
    EXPECT_EQ(counts.claimed, 1);
    EXPECT_TRUE(category->GetCurrentQuests().empty());
    EXPECT_EQ(category->GetArchivedQuests(), QuestList{quest});
    EXPECT_GT(counts.state, statesBefore);
    quest->SetClaimed();
    EXPECT_EQ(counts.claimed, 1) << "an archived quest is no longer followed";
}

// Guards the following of quests across two replacements: each must release the outgoing quest and
// register the incoming one.
TEST_F(QuestCategoryTest, AQuestReplacedAwayAndBackIsFollowedOnceAgain)
{
    const auto first = NewQuest(dailyA);
    const auto second = NewQuest(dailyB);
    data->AddQuests({first}, "daily");
    category->InitializeWhenUnlocked(data);
    category->ReplaceQuest(first, second);
    category->ReplaceQuest(second, first);
    EXPECT_EQ(category->GetCurrentQuests(), QuestList{first});
    EXPECT_EQ(counts.replaced, 2);
    first->Advance();
    first->Advance();
    // With a leftover registration the count would be 2, with a missing one 0.
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(ErrorsContaining("registers a quest that it follows already"), 0);
}

// Neither quest passed in belongs to the category. The replacement and one state update are still
// announced, but the stored lists do not change.
TEST_F(QuestCategoryTest, ReplacingAQuestThatIsNotCurrentAnnouncesButKeepsTheLists)
{
    const auto current = NewQuest(dailyA);
    data->AddQuests({current}, "daily");
    category->InitializeWhenUnlocked(data);
    const int statesBefore = counts.state;
    category->ReplaceQuest(NewQuest(dailyB), NewQuest(dailyC));
    EXPECT_EQ(counts.replaced, 1);
    EXPECT_EQ(counts.state, statesBefore + 1);
    EXPECT_EQ(category->GetCurrentQuests(), QuestList{current});
    EXPECT_TRUE(category->GetArchivedQuests().empty());
}

TEST_F(QuestCategoryTest, ALockedCategoryAnswersFromItsDataAndInitialisesOnceWhenItsRequirementIsMet)
{
    const auto requirement = Engine::MakeObject<SwitchRequirement>();
    category->SetUnlockRequirement(requirement);
    const auto quest = NewQuest(dailyA, 2);
    data->AddQuests({quest}, "daily");
    // The requirement is not met yet, so the category only registers with it and keeps the data to
    // answer from.
    category->InitializeWhenUnlocked(data);
    EXPECT_FALSE(category->IsInitialized());
    // The quest was stored at progress 2, so a locked category can report its reward without
    // following it.
    EXPECT_TRUE(category->HasAnyClaimableRewards());
    EXPECT_EQ(requirement->Registered, 1);

    // Registering operations wait for the initialisation; the stored lists stay as they are.
    category->ResetQuests();
    category->AddQuests({NewQuest(dailyB)});
    category->ReRunQuestGeneration(QuestClearingStrategy::ClearAll);
    category->SwapQuest(quest);
    EXPECT_EQ(category->GetCurrentQuests(), QuestList{quest});
    EXPECT_EQ(counts.willReset + counts.reset + counts.replaced, 0);
    // One error for each of the four calls above; the category refuses them instead of queuing
    // them.
    EXPECT_EQ(ErrorsContaining("[QuestSystem] - Category daily is not initialized yet"), 4);

    // A change alone is not enough: the category asks whether the requirement is met and stays
    // locked if not.
    requirement->Changed.Dispatch();
    EXPECT_FALSE(category->IsInitialized());
    requirement->Fulfil();
    EXPECT_TRUE(category->IsInitialized());
    EXPECT_EQ(requirement->Unregistered, 1);
    EXPECT_FALSE(requirement->Changed.HasListeners());
    // The category has unregistered by now, so a second fulfilment must not initialise it again
    // and register its quests twice.
    requirement->Fulfil();
    EXPECT_EQ(ErrorsContaining("registers a quest that it follows already"), 0);
}

// Loads real asset files from a temporary content folder, so field names, nested strategies and
// references are all tested by way of the database.
TEST_F(QuestCategoryTest, AnAuthoredCategoryReadsItsSettingsAndStrategiesAndRefusesAnUnknownClearingStrategy)
{
    const auto content = dataFolder() / "content";
    std::filesystem::create_directories(content);
    const auto write = [&content](const std::string& name, const std::string& text) {
        std::ofstream(content / name) << text;
    };
    // The guid is what the category's "$ref" points to; "_UniqueID" is the id used in saves.
    write("QuestA.json", R"({"$type": "QuestTests.CounterQuestDefinition", "guid": "g-a", "_UniqueID": "daily_a"})");
    // The settings differ from what other tests expect as defaults where possible, and the
    // strategies are nested to show that each level is built from its own "$type". Clearing
    // strategy 1 is ClearAll.
    write("Daily.json", R"({"$type": "QuestTests.TestQuestCategory", "guid": "g-daily", "_UniqueID": "daily",
        "_KeepArchivedQuests": false, "_RemoveQuestOnComplete": true, "_ClearingStrategy": 1,
        "_GenerateStrategy": {"$type": "Vesk.QuestSystem.ConditionalQuestGenerateStrategy",
            "_Strategies": [{"_Condition": null, "_Strategy": {"$type": "Vesk.QuestSystem.RandomQuestGenerateStrategy",
                                                               "_GenerateAmount": 3}}],
            "_DefaultStrategy": {"$type": "Vesk.QuestSystem.NoneQuestGenerateStrategy"}},
        "_GenerateStrategyContext": {"$type": "Vesk.QuestSystem.QuestAmountGenerateStrategyContext", "_Amount": 2},
        "_Quests": [{"$ref": "g-a"}], "_AllowSwapQuests": false,
        "_SwapGenerateStrategy": {"$type": "Vesk.QuestSystem.UniqueRandomQuestGenerateStrategy",
                                  "_GenerateAmount": 1, "_IncludeArchivedQuests": true}})");
    // No strategy has the number 9, so this file must fail to load instead of falling back to some
    // strategy.
    write("Broken.json", R"({"$type": "QuestTests.TestQuestCategory", "guid": "g-broken", "_UniqueID": "broken",
        "_ClearingStrategy": 9})");
    Engine::AssetDatabase database(content);
    database.LoadAll();

    const auto authored = database.Get<TestQuestCategory>("g-daily");
    ASSERT_NE(authored, nullptr);
    EXPECT_FALSE(authored->KeepArchivedQuests());
    EXPECT_TRUE(authored->RemoveQuestOnComplete());
    EXPECT_FALSE(authored->AllowSwapQuests());
    EXPECT_EQ(authored->ClearingStrategy(), QuestClearingStrategy::ClearAll);
    ASSERT_EQ(authored->Quests().size(), 1u);
    EXPECT_EQ(authored->Quests()[0]->SaveID(), "daily_a");
    // The fields are held as base types, so a cast that succeeds proves that the "$type" chose the
    // right class.
    const auto conditional = std::dynamic_pointer_cast<ConditionalQuestGenerateStrategy>(authored->GenerateStrategy());
    ASSERT_NE(conditional, nullptr);
    ASSERT_EQ(conditional->Strategies().size(), 1u);
    const auto random = std::dynamic_pointer_cast<RandomQuestGenerateStrategy>(conditional->Strategies()[0].Strategy);
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->GenerateAmount(), 3);
    EXPECT_NE(std::dynamic_pointer_cast<NoneQuestGenerateStrategy>(conditional->DefaultStrategy()), nullptr);
    const auto amount =
        std::dynamic_pointer_cast<QuestAmountGenerateStrategyContext>(authored->GenerateStrategyContext());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->Amount(), 2);
    const auto swap = std::dynamic_pointer_cast<UniqueRandomQuestGenerateStrategy>(authored->SwapGenerateStrategy());
    ASSERT_NE(swap, nullptr);
    EXPECT_TRUE(swap->IncludeArchivedQuests());

    const auto& failed = database.FailedFiles();
    // Both directions count: the bad file is reported, and it does not take the good one down with
    // it.
    EXPECT_NE(std::ranges::find(failed, "Broken.json"), failed.end());
    EXPECT_EQ(std::ranges::find(failed, "Daily.json"), failed.end());
    database.Clear();
}

// Exports a category, changes the JSON and reads it into a new one, which covers both directions
// of the form.
TEST_F(QuestCategoryTest, TheExportedFormNamesEveryTypeAndReadsBackIntoAFreshCategory)
{
    auto conditional = Engine::MakeObject<ConditionalQuestGenerateStrategy>();
    // The null condition is deliberate: a strategy entry without a condition must survive export
    // and reading.
    conditional->SetStrategies({{nullptr, Engine::MakeObject<RandomQuestGenerateStrategy>()}});
    conditional->SetDefaultStrategy(Engine::MakeObject<NoneQuestGenerateStrategy>());
    category->SetGenerateStrategy(conditional);
    category->SetClearingStrategy(QuestClearingStrategy::ClearClaimed);
    category->SetKeepArchivedQuests(false);
    const auto serializer = Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer();
    const Engine::Json exported = serializer->ToJson(*category);

    EXPECT_EQ(exported["_UniqueID"], "daily");
    EXPECT_EQ(exported["keep_archived"], false);
    // Enums are exported as numbers; 3 is ClearClaimed, so renumbering the strategies would change
    // the meaning of stored data.
    EXPECT_EQ(exported["clearing_strategy"], 3);
    EXPECT_EQ(exported["gen_strategy"]["$type"], "qgen_conditional");
    EXPECT_EQ(exported["gen_strategy"]["strategies"][0]["strategy"]["$type"], "qgen_random");
    EXPECT_EQ(exported["gen_strategy"]["default"]["$type"], "qgen_none");
    EXPECT_EQ(exported["gen_ctx"]["$type"], "qCtx_amt");
    EXPECT_EQ(exported["gen_ctx"]["amt"], 2);
    // Definitions are exported by id and not as objects, so reading them back depends on looking
    // the ids up.
    EXPECT_EQ(exported["quests"], Engine::Json::array({"daily_a", "daily_b", "daily_c"}));
    EXPECT_EQ(exported["swap_strategy"]["$type"], "qgen_random_unique");

    Engine::Json overridden = exported;
    // Removing the member shows that a missing one leaves the new category's own swap strategy in
    // place, as the last check confirms.
    overridden.erase("swap_strategy");
    overridden["quests"] = Engine::Json::array({"daily_c"});
    auto read = Engine::MakeObject<TestQuestCategory>();
    serializer->Populate(Engine::ToJsonText(overridden), *read);
    EXPECT_EQ(read->SaveID(), "daily");
    EXPECT_FALSE(read->KeepArchivedQuests());
    EXPECT_EQ(read->ClearingStrategy(), QuestClearingStrategy::ClearClaimed);
    // Compares pointers: the id must lead to the existing definition, and the list must be
    // replaced, not extended.
    EXPECT_EQ(read->Quests(), QuestDefinitionList{dailyC});
    EXPECT_NE(std::dynamic_pointer_cast<ConditionalQuestGenerateStrategy>(read->GenerateStrategy()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<UniqueRandomQuestGenerateStrategy>(read->SwapGenerateStrategy()), nullptr);
}

// Local time is UTC + 1 hour; the clock reads 2024-01-01 15:00 UTC, so local midnight is 8 hours away.
class QuestSwapTest : public QuestCategoryTest
{
protected:
    // The clock is fixed before the timer service starts and before a test initialises the
    // category, so times are computed from known values.
    void SetUp() override
    {
        QuestCategoryTest::SetUp();
        clock().SetLocalUtcOffset(std::chrono::minutes(60));
        using namespace std::chrono;
        clock().SetNow(sys_days{year{2024} / 1 / 1} + hours{15});
        timers = StartTimers();
        // The swapped-out quest can then be found in the archive.
        category->SetKeepArchivedQuests(true);
    }

    Engine::Ptr<Vesk::Timer::TimerManager> timers;
};

TEST_F(QuestSwapTest, ASwapReplacesTheQuestAndWaitsForLocalMidnight)
{
    const auto quest = NewQuest(dailyA);
    data->AddQuests({quest}, "daily");
    category->InitializeWhenUnlocked(data);
    // The local clock shows 16:00, so 8 hours remain until midnight; a calculation in UTC would
    // give 9.
    EXPECT_EQ(category->SwapCooldown(), Engine::TimeSpans::FromHours(8));
    category->SwapQuest(quest);

    ASSERT_EQ(category->GetCurrentQuests().size(), 1u);
    const auto replacement = category->GetCurrentQuests().front();
    // The replacement must come from another definition, or the swap would offer the same quest
    // again.
    EXPECT_NE(replacement->Definition(), dailyA);
    EXPECT_EQ(category->GetArchivedQuests(), QuestList{quest});
    EXPECT_FALSE(category->CanSwapQuest());
    ASSERT_FALSE(counts.swapUpdates.empty());
    EXPECT_FALSE(counts.swapUpdates.front());
    Engine::TimeSpan remaining;
    // The timer's id is the category's save id followed by "SwapTimer".
    ASSERT_TRUE(timers->GetRemainingTimeSpan("dailySwapTimer", remaining));
    EXPECT_EQ(remaining, Engine::TimeSpans::FromHours(8));

    // A swap during the cooldown is ignored: the quest stays and the replaced count remains at 1.
    category->SwapQuest(replacement);
    EXPECT_EQ(category->GetCurrentQuests(), QuestList{replacement});
    EXPECT_EQ(counts.replaced, 1);

    // Moves the clock by exactly the 28,800 seconds of the cooldown; the steps after it let the
    // timer service notice.
    clock().AdvanceSeconds(8 * 3600);
    Step(2);
    EXPECT_TRUE(category->CanSwapQuest());
    EXPECT_TRUE(counts.swapUpdates.back());
}

// All three definitions are current already, so no different quest is left to offer.
TEST_F(QuestSwapTest, ASwapWithoutAReplacementChangesNothingAndStartsNoCooldown)
{
    const QuestList quests = {NewQuest(dailyA), NewQuest(dailyB), NewQuest(dailyC)};
    data->AddQuests(quests, "daily");
    category->InitializeWhenUnlocked(data);
    category->SwapQuest(quests[1]);
    EXPECT_EQ(category->GetCurrentQuests(), quests);
    EXPECT_TRUE(category->CanSwapQuest());
    // The cooldown must begin only after a successful swap, or the player would lose the swap for
    // nothing.
    EXPECT_FALSE(timers->IsTimerDefined("dailySwapTimer"));
    EXPECT_TRUE(counts.swapUpdates.empty());
    EXPECT_EQ(counts.replaced, 0);
}

} // namespace QuestCategoryTests
