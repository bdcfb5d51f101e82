/*
 * Checks how timed quest categories reset their quests and restart their expiration timers, on a
 * clock the tests set and advance by hand. The timing tests build a category with MakeCategory and
 * run it either directly over the fixture's quest data or under a quest manager that loads the
 * save folder. They then move the clock, step frames so that an expiry takes effect, and compare
 * the reset count and the remaining time. Restart swaps the engine but keeps the saved state,
 * which is how time between two runs is tested. The last two tests leave timing aside and cover
 * export, overrides and authored JSON.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/serialization/JsonSerializer.h"
#include "liveops/quests/QuestCategoryDefinitionsTranslator.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestGenerateStrategies.h"
#include "liveops/quests/QuestManager.h"
#include "liveops/quests/TimedQuestCategories.h"
#include "liveops/quests/tests/QuestSaveFixture.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/timers/TimerManager.h"

namespace TimedQuestCategoryTests
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;
using namespace std::chrono;
using Engine::LogLevel;
using Engine::TimeSpan;
using Engine::TimeSpans::FromDays;
using Engine::TimeSpans::FromHours;
using Vesk::QuestSystem::Data::QuestDataSO;

// Local time is UTC + 1 hour. Categories draw two of daily_a, daily_b and daily_c at each reset and run the timer
// "dailyTimer".
class TimedQuestCategoryTest : public QuestSaveFixture
{
protected:
    // Every test starts on Wednesday 3 January 2024 at 15:00 local time, which is 14:00 UTC and
    // nine hours before local midnight; the nine-hour expectations below rest on this. The clock
    // is set before the timers start, so the timer manager begins at that time.
    void SetUp() override
    {
        QuestSaveFixture::SetUp();
        clock().SetLocalUtcOffset(minutes(60));
        SetLocalNow(sys_days{year{2024} / 1 / 3} + hours{15});
        timers = StartTimers();
    }
    void TearDown() override
    {
        // The manager may be missing, or may still point at one whose game object Restart has
        // destroyed, so both are checked before destroying. This comes before the base TearDown,
        // while the engine it lives in still exists.
        if (manager != nullptr && Engine::IsAlive(manager->gameObject()))
            Engine::DestroyImmediate(manager->gameObject());
        QuestSaveFixture::TearDown();
    }

    // Turns local time into the clock's UTC time, so 15:00 becomes 14:00. The 60 minutes repeat
    // the offset given in SetUp, and the two must change together.
    void SetLocalNow(sys_seconds local) { clock().SetNow(local - minutes(60)); }
    // Leaves the duration and the cycle start at the class defaults. Tests that set neither count
    // on a period of one day whose boundary is local midnight.
    template <class TCategory> Engine::Ptr<TCategory> MakeCategory(const std::string& timerID = "dailyTimer")
    {
        auto category = Engine::MakeObject<TCategory>();
        category->SetSaveID("daily");
        category->SetQuests({dailyA, dailyB, dailyC});
        category->SetGenerateStrategyContext(Engine::MakeObject<QuestAmountGenerateStrategyContext>(2));
        category->ExpirationTimer()->SetTimerID(timerID);
        return category;
    }
    // The category over quest data of its own.
    void Initialize(const Engine::Ptr<ATimedQuestCategoryDefinition>& category)
    {
        category->InitializeWhenUnlocked(data);
        // Holds a reference to the category beyond the calling test's local variable, until the
        // next Initialize or the end of the fixture.
        initialized = category;
    }
    // The category under a quest manager over the save folder, loaded.
    void StartManager(const Engine::Ptr<ATimedQuestCategoryDefinition>& category)
    {
        manager = Engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        // The data variable and the categories must be in place before Load, which brings the
        // saved state into them.
        manager->SetQuestsDataVariable(MakeDataVariable());
        manager->SetQuestCategories({category});
        load = manager->Load(nullptr);
        Step(2);
        // ASSERT_TRUE compiles only in a function returning void, so StartManager hands its
        // results over through `manager` and `load`.
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }
    // The same save folder and clock in a fresh engine.
    void Restart()
    {
        Step();
        // The old manager goes before NextRun replaces the engine. `timers` is then assigned
        // again, because the old pointer belongs to the run that ended. The clock is not moved
        // here; a test that wants time to pass while closed advances it after this call.
        Engine::DestroyImmediate(manager->gameObject());
        NextRun();
        RegisterTracker();
        timers = StartTimers();
    }
    TimeSpan Remaining(const std::string& timerID = "dailyTimer")
    {
        TimeSpan remaining;
        // EXPECT rather than ASSERT, since this function returns a value; a missing timer fails
        // the test here and execution goes on.
        EXPECT_TRUE(timers->GetRemainingTimeSpan(timerID, remaining));
        return remaining;
    }

    // The frames stepped since the timer started take a little of its time.
    void ExpectRemaining(TimeSpan expected)
    {
        // The timer may be behind the expected time by less than a second but never ahead of it:
        // for nine hours, 8:59:59.5 passes and 9:00:00.1 fails.
        const TimeSpan taken = expected - Remaining();
        EXPECT_GE(taken, Engine::TimeSpans::Zero);
        EXPECT_LT(taken, Engine::TimeSpans::FromSeconds(1));
    }

    Engine::Ptr<Vesk::Timer::TimerManager> timers;
    // Tests that loop over cases replace this on each pass, so that no pass sees the quests or the
    // reset count of the one before.
    Engine::Ptr<QuestDataSO> data = Engine::MakeObject<QuestDataSO>();
    Engine::Ptr<ATimedQuestCategoryDefinition> initialized;
    Engine::Ptr<QuestManager> manager;
    Engine::Task<> load;
};

// A category with empty data has no quests, so initialising it resets at once. Its timer then runs
// to the next boundary of the cycle counted from the start date, not for a whole duration.
TEST_F(TimedQuestCategoryTest, APeriodicCategoryResetsAtOnceAndAimsAtTheNextCycleBoundary)
{
    const sys_seconds monday = sys_days{year{2024} / 1 / 1};
    struct Case
    {
        const char* name;
        sys_seconds start;
        TimeSpan duration;
        sys_seconds now;
        TimeSpan expected;
    };
    // A start date still ahead is itself the next boundary, hence 20:00 minus 15:00 is 5 hours.
    // From Wednesday 10:00 to Monday 00:00 there are 14 hours left of Wednesday and 4 full days.
    // Exactly on a boundary the new cycle has just begun, so the full 7 days remain rather than
    // zero.
    const Case cases[] = {
        {"midnight from 1970", sys_days{year{1970} / 1 / 1}, FromDays(1), monday + hours{15}, FromHours(9)},
        {"start later today", monday + hours{20}, FromDays(1), monday + hours{15}, FromHours(5)},
        {"weekly from Monday, on Wednesday", monday, FromDays(7), monday + days{2} + hours{10}, FromHours(24 * 4 + 14)},
        {"weekly from Monday, on Sunday night", monday, FromDays(7), monday + days{6} + hours{23}, FromHours(1)},
        {"weekly from Monday, on Monday", monday, FromDays(7), monday + days{7}, FromDays(7)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetLocalNow(c.now);
        // All cases share one timer ID. The timer left by the previous case must go, or the
        // category would find it running and the remaining time would be that of the wrong case.
        timers->RemoveActiveTimer("dailyTimer");
        data = Engine::MakeObject<QuestDataSO>();
        auto category = MakeCategory<PeriodicTimedQuestCategoryDefinition>();
        category->SetDuration(c.duration);
        // DateTime counts ticks of 100 nanoseconds, ten million to a second, from its own epoch;
        // the added constant moves the count from 1970 to that epoch.
        category->SetCyclesStartDate(
            Engine::DateTime(c.start.time_since_epoch().count() * 10'000'000 + Engine::DateTime::UNIX_EPOCH_TICKS));
        Initialize(category);
        EXPECT_EQ(category->ResetsCount(), 1);
        EXPECT_EQ(category->GetCurrentQuests().size(), 2u);
        ExpectRemaining(c.expected);
        category->Destroy();
    }
}

// Walks one category from 15:00 to midnight and on to 01:00. The cycle boundary stays at midnight
// whatever causes a reset, so the manual one at 01:00 leaves 23 hours, not a new full day.
TEST_F(TimedQuestCategoryTest, EachExpiryWhileRunningResetsOnceAndStartsTheNextTimer)
{
    auto category = MakeCategory<PeriodicTimedQuestCategoryDefinition>();
    int resets = 0;
    // Connected before Initialize so that the first reset is counted too; the final 3 is the
    // initial reset, the expiry and the manual one.
    category->QuestsResetSignal().AddListener([&resets] { ++resets; });
    Initialize(category);
    ExpectRemaining(FromHours(9));
    clock().AdvanceSeconds(9 * 3600);
    Step(2);
    EXPECT_EQ(category->ResetsCount(), 2);
    ExpectRemaining(FromDays(1));

    // A manual reset while the timer runs restarts it once: its own expiry is no second reset.
    clock().AdvanceSeconds(3600);
    category->ResetQuests();
    EXPECT_EQ(category->ResetsCount(), 3);
    ExpectRemaining(FromHours(23));
    // Frames after the manual reset give a wrongly raised expiry the chance to show up as a fourth
    // reset.
    Step(2);
    EXPECT_EQ(category->ResetsCount(), 3);
    EXPECT_EQ(resets, 3);
    category->Destroy();
}

// A relative category times from the moment of the reset. The override of 2 hours applies to the
// first timer alone; the one after the expiry, and the one after a manual reset, last the full
// day.
TEST_F(TimedQuestCategoryTest, ARelativeCategoryTakesTheFirstTimeOverrideOnlyForItsVeryFirstTimer)
{
    for (const bool overrideOn : {true, false})
    {
        SCOPED_TRACE(overrideOn ? "override on" : "override off");
        timers->RemoveActiveTimer("dailyTimer");
        data = Engine::MakeObject<QuestDataSO>();
        auto category = MakeCategory<RelativeTimedQuestCategoryDefinition>();
        category->SetFirstTimeDurationOverride(FromHours(2), overrideOn);
        Initialize(category);
        const TimeSpan first = overrideOn ? FromHours(2) : FromDays(1);
        ExpectRemaining(first);
        // Advances by exactly the first duration, 2 hours or a day, so that the timer expires once
        // in both passes.
        clock().AdvanceSeconds(Engine::TimeSpans::TotalSeconds(first));
        Step(2);
        EXPECT_EQ(category->ResetsCount(), 2);
        ExpectRemaining(FromDays(1));
        // With 5 hours of the day used up, a periodic category would keep 19; the relative one
        // goes back to a full day.
        clock().AdvanceSeconds(5 * 3600);
        category->ResetQuests();
        ExpectRemaining(FromDays(1));
        EXPECT_EQ(category->ResetsCount(), 3);
        category->Destroy();
    }
}

// The second run starts on 6 January at 15:00, after three midnights have passed. The count goes
// from 1 to 2 rather than to 4, and the new timer aims at the coming midnight.
TEST_F(TimedQuestCategoryTest, PeriodsMissedWhileClosedMakeOneResetAtTheNextStart)
{
    StartManager(MakeCategory<PeriodicTimedQuestCategoryDefinition>());
    ASSERT_EQ(manager->QuestCategories().at(0)->ResetsCount(), 1);
    Restart();
    clock().AdvanceSeconds(3 * 24 * 3600);
    // A new object with the same save ID; the count of 2 shows that the first run's count came
    // back from the save.
    auto category = MakeCategory<PeriodicTimedQuestCategoryDefinition>();
    StartManager(category);
    EXPECT_EQ(category->ResetsCount(), 2);
    ExpectRemaining(FromHours(9));
}

// Saves a category whose quests were all cleared, then starts it again an hour later under both
// values of AllowNoQuests.
TEST_F(TimedQuestCategoryTest, WithoutQuestsLeftTheNextStartResetsAndTimesFromNow)
{
    auto category = MakeCategory<RelativeTimedQuestCategoryDefinition>();
    StartManager(category);
    category->ClearCurrentQuests();
    Restart();
    clock().AdvanceSeconds(3600);

    struct Case
    {
        bool allowNoQuests;
        int resets;
        TimeSpan remaining;
    };
    // When an empty list is allowed, the saved timer goes on: a day less the hour passed is 23
    // hours, and the count stays 1. When it is refused, the empty list forces a reset, so the
    // count is 2 and a full day starts from now.
    const Case allowed{true, 1, FromHours(23)};
    const Case refused{false, 2, FromDays(1)};
    for (const Case& c : {allowed, refused})
    {
        SCOPED_TRACE(c.allowNoQuests ? "no quests allowed" : "no quests refused");
        category = MakeCategory<RelativeTimedQuestCategoryDefinition>();
        category->SetAllowNoQuests(c.allowNoQuests);
        StartManager(category);
        EXPECT_EQ(category->ResetsCount(), c.resets);
        ExpectRemaining(c.remaining);
        // The allowed case must come first. It leaves the quests empty, so after this restart the
        // refused case loads the same state; the other order would refill the list.
        if (c.allowNoQuests)
            Restart();
    }
}

// A bad configuration is reported but does not stop initialisation. The category then has no timer
// and no first reset, and changes its quests only when ResetQuests is called.
TEST_F(TimedQuestCategoryTest, AMissingTimerIDOrANonPositiveCycleLeavesTheCategoryWithoutAutomaticResets)
{
    struct Case
    {
        const char* timerID;
        TimeSpan duration;
        bool relative;
        const char* error;
    };
    const Case cases[] = {
        {"", FromDays(1), false, "[QuestSystem] - Category daily Invalid Timer ID!"},
        {"  ", FromDays(1), true, "Invalid Timer ID!"},
        {"dailyTimer", Engine::TimeSpans::Zero, false, "has a duration that is not positive"},
        {"dailyTimer", FromHours(-1), false, "has a duration that is not positive"},
        {"dailyTimer", Engine::TimeSpans::Zero, true, "has a duration that is not positive"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.timerID + std::string(" / ") + c.error);
        // Several cases expect the same text, so a message from an earlier pass must not satisfy a
        // later one.
        log().Clear();
        data = Engine::MakeObject<QuestDataSO>();
        Engine::Ptr<ATimedQuestCategoryDefinition> category;
        if (c.relative)
            category = MakeCategory<RelativeTimedQuestCategoryDefinition>(c.timerID);
        else
            category = MakeCategory<PeriodicTimedQuestCategoryDefinition>(c.timerID);
        category->SetDuration(c.duration);
        Initialize(category);
        EXPECT_TRUE(WasLogged(LogLevel::Error, c.error));
        EXPECT_TRUE(category->IsInitialized());
        EXPECT_EQ(category->ResetsCount(), 0);
        EXPECT_FALSE(timers->IsTimerDefined(c.timerID));
        // Two days exceed any period used here. The count of 1 after the manual call therefore
        // proves two things: nothing reset by itself in that time, and a manual reset still works.
        clock().AdvanceSeconds(2 * 24 * 3600);
        Step(2);
        category->ResetQuests();
        EXPECT_EQ(category->ResetsCount(), 1);
        EXPECT_FALSE(timers->IsTimerDefined(c.timerID));
        category->Destroy();
    }
}

// Exports two categories as JSON keyed by save ID, then feeds partial JSON back and checks that it
// changes the same objects.
TEST_F(TimedQuestCategoryTest, TheCategoryTranslatorExportsAndOverridesTimedCategoriesByID)
{
    auto periodic = MakeCategory<PeriodicTimedQuestCategoryDefinition>();
    periodic->SetCyclesStartDate(Engine::DateTime(2024, 1, 1));
    periodic->SetDuration(FromDays(7));
    auto relative = MakeCategory<RelativeTimedQuestCategoryDefinition>();
    relative->SetSaveID("event");
    relative->SetFirstTimeDurationOverride(FromHours(2), true);
    relative->SetAllowSwapQuests(false);
    auto categories = Engine::MakeObject<Data::QuestCategoryDefinitionsTranslator>();
    categories->SetDefinitions({periodic, relative});
    const auto serializer = Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer();

    const Engine::Json exported = categories->ExportDefinitions(*serializer);
    const Engine::Json& daily = exported["daily"];
    EXPECT_EQ(daily["$type"], "qcat_periodic");
    EXPECT_EQ(daily["duration"]["TimeSpan"], "7.00:00:00");
    EXPECT_EQ(daily["start_date"]["_dateTime"], "2024-01-01T00:00:00");
    EXPECT_EQ(daily["quests"], Engine::Json::array({"daily_a", "daily_b", "daily_c"}));
    // These fields are checked for presence only, so their values can change without touching this
    // test.
    for (const char* name : {"keep_archived", "remove_completed", "clearing_strategy", "gen_strategy", "gen_ctx",
                             "allow_swap", "swap_strategy"})
        EXPECT_TRUE(daily.contains(name)) << name;
    const Engine::Json& event = exported["event"];
    EXPECT_EQ(event["$type"], "qcat_relative");
    EXPECT_EQ(event["first_duration"]["HasValue"], true);
    EXPECT_EQ(event["first_duration"]["Value"]["TimeSpan"], "02:00:00");
    EXPECT_EQ(event["allow_swap"], false);

    // Only the fields to change are listed. The dates and spans use the same nested form as the
    // export.
    Engine::Json overrides = Engine::Json::object();
    overrides["daily"] = {{"duration", {{"TimeSpan", "1.00:00:00"}}},
                          {"start_date", {{"_dateTime", "2024-02-01T06:00:00.0000000"}}},
                          {"quests", Engine::Json::array({"daily_b"})}};
    overrides["event"] = {{"first_duration", {{"HasValue", false}}}, {"allow_swap", true}, {"clearing_strategy", 1}};
    categories->PopulateDefinitions(overrides, *serializer);
    EXPECT_EQ(periodic->Duration(), FromDays(1));
    EXPECT_EQ(periodic->CyclesStartDate(), Engine::DateTime(2024, 2, 1, 6, 0, 0));
    // The override replaces the list; merging would have kept daily_a and daily_c.
    EXPECT_EQ(periodic->Quests(), QuestDefinitionList{dailyB});
    EXPECT_FALSE(relative->FirstTimeDurationOverride().IsToggled());
    // With the override switched off, even the first timer takes the regular duration, here the
    // default day.
    EXPECT_EQ(relative->GetDuration(true), FromDays(1));
    EXPECT_TRUE(relative->AllowSwapQuests());
    EXPECT_EQ(relative->ClearingStrategy(), QuestClearingStrategy::ClearAll);
    EXPECT_EQ(relative->SaveID(), "event");

    // An ID that no definition has still yields a category: a periodic one carrying the requested
    // ID, not null.
    const auto unknown = categories->GetDefinition("retired");
    EXPECT_NE(std::dynamic_pointer_cast<PeriodicTimedQuestCategoryDefinition>(unknown), nullptr);
    EXPECT_EQ(unknown->SaveID(), "retired");
}

// Loads two category assets from JSON files, one complete and one with an unreadable duration.
TEST_F(TimedQuestCategoryTest, AuthoredTimedCategoriesReadTheirTimersAndDurations)
{
    const auto content = dataFolder() / "content";
    std::filesystem::create_directories(content);
    // The stream is a temporary, so the file is closed and fully written at the end of this
    // statement, before the database reads it.
    std::ofstream(content / "Weekly.json") << R"({"$type": "Vesk.QuestSystem.PeriodicTimedQuestCategoryDefinition",
        "guid": "g-weekly", "_UniqueID": "weekly", "_Duration": {"_TimeSpan": "7.00:00:00"},
        "_CyclesStartDate": {"_dateTime": "2024-01-01T00:00:00"}, "_ExpirationTimer": {"_TimerID": "weeklyTimer"},
        "_AllowNoQuests": true})";
    std::ofstream(content / "Event.json") << R"({"$type": "Vesk.QuestSystem.RelativeTimedQuestCategoryDefinition",
        "guid": "g-event", "_UniqueID": "event", "_Duration": {"_TimeSpan": "bad"},
        "_FirstTimeDurationOverride": {"_IsToggled": true, "_Field": {"_TimeSpan": "02:00:00"}}})";
    Engine::AssetDatabase database(content);
    database.LoadAll();

    const auto weekly = database.Get<PeriodicTimedQuestCategoryDefinition>("g-weekly");
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->Duration(), FromDays(7));
    EXPECT_EQ(weekly->CyclesStartDate(), Engine::DateTime(2024, 1, 1));
    EXPECT_EQ(weekly->ExpirationTimer()->TimerID(), "weeklyTimer");
    EXPECT_TRUE(weekly->AllowNoQuests());
    const auto event = database.Get<RelativeTimedQuestCategoryDefinition>("g-event");
    ASSERT_NE(event, nullptr);
    // The first-time override has a valid span of its own, so it is read although the regular
    // duration beside it is not.
    EXPECT_EQ(event->GetDuration(true), FromHours(2));
    // A duration that does not parse is reported and reads as zero.
    EXPECT_EQ(event->Duration(), Engine::TimeSpans::Zero);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Event.json"));
    database.Clear();
}

} // namespace TimedQuestCategoryTests
