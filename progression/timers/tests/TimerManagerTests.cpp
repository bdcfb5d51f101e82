/*
 * Runs the timer manager through the shared fixture and checks its states, its signals and the
 * file it writes. The tests change timers, move the clock and then let frames run with Step,
 * because an ended timer changes its state only when a check takes place. Handles record the
 * reports in order, SavedText gives the decrypted content of the save file, and Restart stands for
 * closing the game for a given time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TimerTestSupport.h"
#include "platform/json/Json.h"

namespace TimerManagerTests
{

using namespace TimerTests;
using Engine::LogLevel;

using TimerManagerTest = TimerFixture;

TEST_F(TimerManagerTest, AnEmptyIDCreatesNothing)
{
    auto timers = StartManager();
    timers->CreateTimer("", TimeSpans::FromSeconds(10));
    EXPECT_EQ(
        log().Count(LogLevel::Error, "[TimerManager] Trying to create timer with 'null' or 'empty string' timerID"), 1);
    EXPECT_FALSE(timers->IsTimerDefined(""));
    // Undefined rather than NotRunning, which is kept for valid IDs that have no timer.
    EXPECT_EQ(timers->GetTimerState(""), TimerState::Undefined);
    // Neither loading without timers nor a refused creation may write a file.
    EXPECT_FALSE(ReadSaveFile("TimerManager.dat"));
}

TEST_F(TimerManagerTest, ACreatedTimerRunsIsSavedEncryptedAtOnceAndExpiresOnceAtTheNextCheck)
{
    auto timers = StartManager();
    std::vector<TimerState> reports;
    // Following before the timer exists is what puts NotRunning at the head of the reports.
    auto handler = Follow("A", reports);
    int refreshes = 0;
    timers->TimersRefreshedSignal().AddListener([&refreshes] { ++refreshes; });

    timers->CreateTimer("A", TimeSpans::FromSeconds(10), "param");
    EXPECT_EQ(timers->GetTimerState("A"), TimerState::Running);
    EXPECT_TRUE(timers->IsTimerDefined("A"));
    EXPECT_TRUE(handler->IsRunning());
    // Read raw, without decryption: the list's name must not be found in it, while the decrypted
    // text below must contain it.
    const std::string stored = ReadSaveFile("TimerManager.dat").value_or("");
    EXPECT_EQ(stored.find("RunningTimers"), std::string::npos) << "stored in the clear";
    EXPECT_NE(SavedText().find(R"("RunningTimers":[{"ID":"A")"), std::string::npos) << SavedText();
    EXPECT_TRUE(timers->TimerStorage()->ServerSync());

    clock().AdvanceSeconds(9);
    // Runs a whole interval, so a check has just taken place and the next one is a full interval
    // away.
    Step(CHECK_INTERVAL);
    TimeSpan remaining;
    ASSERT_TRUE(timers->GetRemainingTimeSpan("A", remaining));
    EXPECT_GT(remaining, TimeSpans::Zero);
    EXPECT_EQ(reports, (std::vector<TimerState>{TimerState::NotRunning, TimerState::Running}));

    clock().AdvanceSeconds(2);
    // By the clock 11 of 10 seconds have passed, but these frames stop one short of the next
    // check, so the timer still counts as Running.
    Step(CHECK_INTERVAL - 1);
    EXPECT_EQ(handler->State(), TimerState::Running) << "only at the next check";
    Step(1);
    // Three more intervals give the expired timer every chance to be reported a second time.
    Step(3 * CHECK_INTERVAL);
    EXPECT_EQ(reports, (std::vector<TimerState>{TimerState::NotRunning, TimerState::Running, TimerState::Expired}));
    // Several checks have run by now, but only the one that expired a timer raises the signal.
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(timers->IsTimerDefined("A"));
    EXPECT_TRUE(timers->GetRemainingTimeSpan("A", remaining));
    EXPECT_EQ(remaining, TimeSpans::Zero);
    EXPECT_NE(SavedText().find(R"("ExpiredTimers":[{"ID":"A")"), std::string::npos) << SavedText();
}

TEST_F(TimerManagerTest, ATimerThatEndedWhileTheGameWasClosedIsFoundExpiredOnce)
{
    auto timers = StartManager();
    timers->CreateTimer("Daily", TimeSpans::FromDays(1));
    timers->CreateTimer("Long", TimeSpans::FromDays(30));

    // Three missed periods still make one expiry.
    timers = Restart(timers, TimeSpans::FromDays(3));
    // No frame has run since the restart, so the expiry was found while loading.
    EXPECT_EQ(timers->GetTimerState("Daily"), TimerState::Expired);
    EXPECT_EQ(timers->GetTimerState("Long"), TimerState::Running);
    std::vector<TimerState> reports;
    auto handler = Follow("Daily", reports);
    Step(3 * CHECK_INTERVAL);
    // The single report comes from following the timer; the checks that run afterwards add none.
    EXPECT_EQ(reports, (std::vector<TimerState>{TimerState::Expired}));

    TimeSpan remaining;
    ASSERT_TRUE(timers->GetRemainingTimeSpan("Long", remaining));
    // 30 days less the 3 days closed leave 27, minus the little time the frames took, hence a
    // tolerance instead of an exact value.
    EXPECT_LE(TimeSpans::FromDays(27) - remaining, TimeSpans::FromSeconds(1)) << "the frames stepped since";
}

// Both timers end in the same check, and Quest is reported first. Its listener creates Swap anew
// for an hour before Swap's own turn, so the manager must not announce an expiry that no longer
// holds.
TEST_F(TimerManagerTest, ATimerStartedAgainByAnEarlierListenerOfTheSameCheckIsNotReportedExpired)
{
    auto timers = StartManager();
    timers->CreateTimer("Quest", TimeSpans::FromSeconds(1));
    timers->CreateTimer("Swap", TimeSpans::FromSeconds(1));
    // The quest's reset restarts the swap timer as well.
    std::vector<TimerState> questReports;
    std::vector<TimerState> swapReports;
    auto quest = Follow("Quest", questReports);
    quest->SignalOnTimerStateChange().AddListener([&timers](TimerState state) {
        if (state == TimerState::Expired)
            timers->CreateTimer("Swap", TimeSpans::FromHours(1));
    });
    auto swap = Follow("Swap", swapReports);
    clock().AdvanceSeconds(2);
    timers->RefreshTimers();
    // The first Running comes from following the timer, the second from its restart; an Expired
    // after them would contradict the state the timer is in.
    EXPECT_EQ(swapReports, (std::vector<TimerState>{TimerState::Running, TimerState::Running}));
    EXPECT_TRUE(swap->IsRunning());
}

TEST_F(TimerManagerTest, APausedTimerKeepsWhatIsLeftAcrossARestart)
{
    auto timers = StartManager();
    timers->CreateTimer("Offer", TimeSpans::FromMinutes(10));
    clock().AdvanceSeconds(60);
    EXPECT_TRUE(timers->PauseTimer("Offer"));
    // A second pause finds no running timer with this ID and returns false.
    EXPECT_FALSE(timers->PauseTimer("Offer"));

    timers = Restart(timers, TimeSpans::FromDays(2));
    EXPECT_EQ(timers->GetTimerState("Offer"), TimerState::Paused);
    EXPECT_FALSE(timers->IsTimerRunning("Offer"));
    TimeSpan remaining;
    ASSERT_TRUE(timers->GetRemainingTimeSpan("Offer", remaining));
    // Ten minutes less the one that ran before the pause; the two days closed take nothing off.
    EXPECT_EQ(remaining, TimeSpans::FromMinutes(9));

    EXPECT_TRUE(timers->UnpauseTimer("Offer"));
    // Moves the clock exactly to the new end, which already counts as ended.
    clock().AdvanceSeconds(9 * 60);
    EXPECT_FALSE(timers->IsTimerRunning("Offer")) << "asking refreshes";
    // Must come after IsTimerRunning, which moves ended timers itself. GetTimerState is const and
    // only reads, so asked first it would still say Running.
    EXPECT_EQ(timers->GetTimerState("Offer"), TimerState::Expired);
}

// One row of the table below: how the timer stands, the arguments of the call and what must
// follow.
struct Expiry
{
    const char* name;
    bool paused;
    bool unpause;
    bool immediately;
    // What the handle reports inside the call, and after the next check.
    std::vector<TimerState> atOnce;
    TimerState afterCheck;
};

TEST_F(TimerManagerTest, ExpiringAnActiveTimer)
{
    auto timers = StartManager();
    // In the fourth row unpausing reports Running at once and the expiry waits for the check. In
    // the last row the timer stays paused, so asking for an immediate expiry reports nothing, yet
    // its remaining time drops to zero.
    const Expiry expiries[] = {
        {"running, immediately", false, false, true, {TimerState::Expired}, TimerState::Expired},
        {"running, at the next check", false, false, false, {}, TimerState::Expired},
        {"paused, unpaused, immediately", true, true, true, {TimerState::Expired}, TimerState::Expired},
        {"paused, unpaused", true, true, false, {TimerState::Running}, TimerState::Expired},
        {"paused, kept paused", true, false, true, {}, TimerState::Paused},
    };
    for (const Expiry& expiry : expiries)
    {
        SCOPED_TRACE(expiry.name);
        timers->CreateTimer("T", TimeSpans::FromHours(1));
        if (expiry.paused)
            timers->PauseTimer("T");
        std::vector<TimerState> reports;
        auto handler = Follow("T", reports);
        // Forgets the report made by following, so that only those sent inside the call are
        // compared.
        reports.clear();

        EXPECT_TRUE(timers->ExpireActiveTimer("T", expiry.unpause, expiry.immediately));
        EXPECT_EQ(reports, expiry.atOnce);
        Step(CHECK_INTERVAL);
        EXPECT_EQ(timers->GetTimerState("T"), expiry.afterCheck);
        // Starts at a day, so the zero expected below can only come from the call.
        TimeSpan remaining = TimeSpans::FromDays(1);
        timers->GetRemainingTimeSpan("T", remaining);
        EXPECT_EQ(remaining, TimeSpans::Zero);
        // Clears the ID for the next row, whatever state this one ended in.
        timers->RemoveActiveTimer("T");
    }
    EXPECT_FALSE(timers->ExpireActiveTimer("Unknown", true, true));
    // Even a timer of zero length is created as running and expires only at a check.
    timers->CreateTimer("Done", TimeSpans::Zero);
    Step(CHECK_INTERVAL);
    EXPECT_FALSE(timers->ExpireActiveTimer("Done", true, true)) << "an expired timer is not active";
}

TEST_F(TimerManagerTest, ATimerCreatedAgainLeavesTheExpiredOnesAndAnEndlessOneEndsAtTheLastDate)
{
    auto timers = StartManager();
    timers->CreateTimer("Cooldown", TimeSpans::Zero);
    Step(CHECK_INTERVAL);
    ASSERT_EQ(timers->GetTimerState("Cooldown"), TimerState::Expired);

    // The current time plus the largest span lies beyond the last date, so the end has to be held
    // at that date for the timer to count as running.
    timers->CreateTimer("Cooldown", TimeSpans::MaxValue);
    EXPECT_EQ(timers->GetTimerState("Cooldown"), TimerState::Running);
    // Creating the timer again must take its old entry out of the expired list, since an ID may
    // stand in one list only.
    EXPECT_EQ(SavedText().find("ExpiredTimers\":[{"), std::string::npos) << SavedText();
    // This call refreshes first, so an end wrongly placed in the past would show up here.
    EXPECT_TRUE(timers->IsTimerRunning("Cooldown"));

    EXPECT_TRUE(timers->RemoveActiveTimer("Cooldown"));
    EXPECT_EQ(timers->GetTimerState("Cooldown"), TimerState::NotRunning);
    EXPECT_FALSE(timers->RemoveActiveTimer("Cooldown"));
}

TEST_F(TimerManagerTest, SavedEntriesWithoutOrWithARepeatedIDAreDroppedAndTheRestIsKept)
{
    auto timers = StartManager();
    timers->CreateTimer("A", TimeSpans::FromHours(1));
    // The manager is taken down before its file is rewritten by hand, so the new one loads the
    // altered content.
    Engine::DestroyImmediate(timers->gameObject());
    Engine::Json saved = Engine::ParseJson(SavedText());
    // A copy of the running entry: pushed unchanged it repeats the ID A in a second list, and with
    // its ID emptied it makes the other unusable entry.
    Engine::Json entry = saved["RunningTimers"][0];
    saved["PausedTimers"].push_back(entry);
    entry["ID"] = "";
    saved["PausedTimers"].push_back(entry);
    const std::string text = saved.dump();
    Vesk::Saving::DataStorageUtils::SaveData((SaveFolder() / "TimerManager.dat").string(), true, text, "plome");

    timers = StartManager();
    // Of the two entries named A the running one is kept and the paused one is dropped.
    EXPECT_EQ(timers->GetTimerState("A"), TimerState::Running);
    EXPECT_EQ(timers->TimerStorage()->Data()->PausedTimers.size(), 0u);
    EXPECT_EQ(log().Count(LogLevel::Error, "[TimerManager] Dropped a saved timer with the repeated ID 'A'"), 1);
    EXPECT_EQ(log().Count(LogLevel::Error, "[TimerManager] Dropped a saved timer with an empty ID"), 1);
}

TEST_F(TimerManagerTest, UnusableSettingsFallBackToTheDefaults)
{
    auto timers = Engine::GameObject::Create("Timers")->AddComponent<TimerManager>();
    // The settings are made before Load because the identifier and password are read there.
    timers->SetPassword("");
    timers->SetSaveIdentifier("../outside");
    timers->SetCheckFrameInterval(0);
    ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
    // Zero was refused when it was set, so the value from before, here the default, still stands.
    EXPECT_EQ(timers->CheckFrameInterval(), TimerManager::DEFAULT_CHECK_FRAME_INTERVAL);
    // An identifier that would lead out of the save folder is replaced, so the file keeps its
    // usual name.
    EXPECT_EQ(timers->SaveIdentifier(), TimerManager::DEFAULT_SAVE_IDENTIFIER);
    timers->CreateTimer("A", TimeSpans::FromHours(1));
    EXPECT_NE(SavedText(), "") << "still encrypted with the default password";
    // No error logged along the way may contain the password.
    for (const std::string& message : log().Messages(LogLevel::Error))
        EXPECT_EQ(message.find("plome"), std::string::npos) << message;
}

} // namespace TimerManagerTests
