/*
 * Runs the notifications manager, its presets and the deep-link adapter against a fake device
 * layer that turns schedule and cancel calls into lines of text. The fixture seeds the random
 * generator and joins the fake to the manager. The scheduling tests then set presets, trigger a
 * pass directly, by callback or by a simulated pause, and check the recorded lines, clearing them
 * between steps because the list otherwise keeps growing. The timer test asks its presets
 * directly.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "integrations/notifications/NotificationPresets.h"
#include "integrations/notifications/NotificationsDeepLinkAdapter.h"
#include "integrations/notifications/NotificationsManager.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "progression/timers/TimerManager.h"

namespace Vesk::Notifications
{
namespace
{

using Core::GlobalManager::AGame;

/// Keeps what it was asked, one line per call.
class RecordingNotifications final : public ANotificationsImplementation
{
public:
    // Leaves no line in Calls; the pointer is kept, not owned, so that a test can raise device
    // events itself.
    void Initialize(INotificationCallbacks* callbacks, bool) override { Callbacks = callbacks; }
    void ScheduleNotification(int32_t seconds, const std::string& title, const std::string&, int32_t id,
                              const std::string& profile, const CustomData& data) override
    {
        std::string line =
            "schedule " + std::to_string(id) + " in " + std::to_string(seconds) + " " + title + " on '" + profile + "'";
        // Custom data would lengthen the line, so a preset that adds a pair no longer matches the
        // expected strings, which have none.
        for (const auto& [key, value] : data)
            line += " " + key + "=" + value;
        Calls.push_back(line);
    }
    void ScheduleNotification(Engine::DateTime, const std::string&, const std::string&, int32_t id, const std::string&,
                              const CustomData&) override
    {
        // Worded differently from the delay overload, so a preset scheduled by date cannot pass
        // for one scheduled by delay.
        Calls.push_back("schedule " + std::to_string(id) + " at date");
    }
    void CancelNotification(int32_t id) override { Calls.push_back("cancel " + std::to_string(id)); }
    void CancelAllNotifications() override { Calls.push_back("cancel all"); }

    INotificationCallbacks* Callbacks = nullptr;
    std::vector<std::string> Calls;
};

/// A preset with a fixed schedule and title "Tn".
class FixedPreset final : public ALocalNotificationPreset
{
public:
    FixedPreset(int32_t id, ScheduleModes mode, std::optional<ScheduleSetup> setup) : _setup(std::move(setup))
    {
        m_UniqueID = id;
        m_ScheduleMode = mode;
    }
    // The base version still runs on the data, but its result is discarded: each request gets the
    // same stored setup.
    std::optional<ScheduleSetup> OnRescheduleRequest(CustomData& data) override
    {
        ALocalNotificationPreset::OnRescheduleRequest(data);
        return _setup;
    }
    std::string GetLocalizedTitleString() override { return "T" + std::to_string(m_UniqueID); }
    std::string GetLocalizedTextString() override { return "text"; }

private:
    std::optional<ScheduleSetup> _setup;
};

// The delay goes into the preset's setup, while the minimum gap and the skip chance belong to the
// entry around it. Their zero defaults ask for neither, so a test sets only the rule it checks.
NotificationProbability Entry(int32_t id, ScheduleModes mode, double afterSeconds, double minSeconds = 0,
                              float skip = 0.0f)
{
    NotificationProbability entry(Engine::MakeObject<FixedPreset>(id, mode, ScheduleSetup(afterSeconds)));
    entry.m_MinTimeFromOtherNotifications = Engine::TimeSpans::FromSeconds(minSeconds);
    entry.m_ChanceToSkip = skip;
    return entry;
}

constexpr ScheduleModes Background = ScheduleModes::OnSwitchToBackground;
constexpr ScheduleModes Start = ScheduleModes::OnGameStart;

class NotificationsTest : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // A fixed seed makes the skip draws repeat from run to run, which the test that counts
        // passes relies on.
        Engine::Random::InitState(7);
        implementation = Engine::GameObject::Create("Device")->AddComponent<RecordingNotifications>();
        manager = Engine::GameObject::Create("Notifications")->AddComponent<NotificationsManager>();
        manager->SetImplementation(implementation);
    }
    // The load has to be complete as soon as it returns. A failed ASSERT_TRUE leaves only this
    // helper; the calling test carries on.
    void Load(std::vector<NotificationProbability> presets)
    {
        manager->SetNotificationPresetsByPriority(std::move(presets));
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::Ptr<RecordingNotifications> implementation;
    Engine::Ptr<NotificationsManager> manager;
};

// Presets 1 and 2 fire after 3600 and 3700 seconds, 100 apart, so a minimum of 300 drops the
// second and 60 lets it through. Preset 3 has the start mode and takes no part in a background
// pass.
TEST_F(NotificationsTest, APresetTooCloseToOneScheduledBeforeItIsLeftOut)
{
    struct Case
    {
        double minimum;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{{300, {"schedule 1 in 3600 T1 on ''"}},
                                  {60, {"schedule 1 in 3600 T1 on ''", "schedule 2 in 3700 T2 on ''"}}};
    for (const Case& c : cases)
    {
        implementation->Calls.clear();
        manager->SetNotificationPresetsByPriority(
            {Entry(1, Background, 3600), Entry(2, Background, 3700, c.minimum), Entry(3, Start, 10)});
        manager->RescheduleNotifications(Background);
        EXPECT_EQ(implementation->Calls, c.calls) << c.minimum;
    }
}

// A skip chance of 0.25 should leave about 300 schedules in 400 passes; 261 to 339 are accepted.
// The second entry has no skip chance and must appear in each pass, whether or not the first was
// dropped.
TEST_F(NotificationsTest, AChanceToSkipLeavesAnEntryOutOfAboutThatShareOfPasses)
{
    Load({Entry(1, Background, 90.9, 0, 0.25f), Entry(2, Background, 10)});
    int first = 0;
    int second = 0;
    for (int pass = 0; pass < 400; ++pass)
    {
        implementation->Calls.clear();
        manager->RescheduleNotifications(Background);
        for (const auto& call : implementation->Calls)
        {
            // The delay of 90.9 seconds reaches the device as 90: whole seconds, cut rather than
            // rounded.
            first += call == "schedule 1 in 90 T1 on ''";
            second += call == "schedule 2 in 10 T2 on ''";
        }
    }
    EXPECT_EQ(second, 400);
    EXPECT_GT(first, 260);
    EXPECT_LT(first, 340);
}

// Entry 3 has a skip chance of 1, so the pause does not schedule it, yet resuming still cancels
// it: cancelling goes by the preset's mode, not by what was scheduled. Entry 2, a start preset, is
// left alone by both.
TEST_F(NotificationsTest, StartCancelsEverythingThenSchedulesTheStartPresetsAndResumeCancelsTheBackgroundOnes)
{
    Load({Entry(1, Background, 3600), Entry(2, Start, 60), Entry(3, Background, 7200, 0, 1.0f)});
    ASSERT_NE(implementation->Callbacks, nullptr);
    implementation->Callbacks->OnInitialized();
    EXPECT_EQ(implementation->Calls, (std::vector<std::string>{"cancel all", "schedule 2 in 60 T2 on ''"}));
    implementation->Calls.clear();
    runtime().SimulatePause(true);
    EXPECT_EQ(implementation->Calls, std::vector<std::string>{"schedule 1 in 3600 T1 on ''"});
    implementation->Calls.clear();
    runtime().SimulatePause(false);
    EXPECT_EQ(implementation->Calls, (std::vector<std::string>{"cancel 1", "cancel 3"}));
}

// "missing" has no timer and "short", at 5 minutes, is under the 30-minute threshold, which leaves
// offer at 5 hours, season at 1 and energy at 3. Earliest gives 1 and Latest 5, while First and
// Last go by list order and give 5 and 3.
TEST_F(NotificationsTest, ATimerSyncedPresetFiresFromTheSelectedRemainingTime)
{
    auto timers = Engine::GameObject::Create("Timers")->AddComponent<Timer::TimerManager>();
    ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
    timers->CreateTimer("offer", Engine::TimeSpans::FromHours(5));
    timers->CreateTimer("season", Engine::TimeSpans::FromHours(1));
    timers->CreateTimer("energy", Engine::TimeSpans::FromHours(3));
    timers->CreateTimer("short", Engine::TimeSpans::FromMinutes(5));
    using Selection = TimerSyncedNotificationPreset::TimeSelectionType;
    struct Case
    {
        Selection selection;
        bool clamp;
        std::optional<double> hours;
    };
    const std::vector<Case> cases{{Selection::Earliest, false, 1.0},
                                  {Selection::Earliest, true, 2.0},
                                  {Selection::Latest, false, 5.0},
                                  {Selection::First, false, 5.0},
                                  {Selection::Last, false, 3.0}};
    for (const Case& c : cases)
    {
        auto preset = Engine::MakeObject<TimerSyncedNotificationPreset>();
        preset->SetTimerIDs({"offer", "season", "missing", "energy", "short"});
        // Adding a listed timer again must not move it to the end, or Last would give offer's 5
        // hours instead of energy's 3.
        preset->AddTimerID("offer");
        preset->SetMinRemainingTimeThreshold(Engine::TimeSpans::FromMinutes(30));
        preset->SetTimeSelection(c.selection);
        // The clamp is a lower bound: season's 1 hour becomes 2 when it is on and stays 1 when it
        // is off.
        preset->SetClampMinTime(c.clamp, Engine::TimeSpans::FromHours(2));
        ALocalNotificationPreset::CustomData data;
        const std::optional<ScheduleSetup> setup = preset->OnRescheduleRequest(data);
        ASSERT_TRUE(setup.has_value()) << static_cast<int>(c.selection);
        // The tolerance of 0.01 hours, 36 seconds, absorbs the time that passes between creating
        // the timers and asking the preset.
        EXPECT_NEAR(Engine::TimeSpans::TotalHours(setup->m_FirstTriggerAfterTime.Value()), *c.hours, 0.01)
            << static_cast<int>(c.selection) << " clamp " << c.clamp;
    }
    auto none = Engine::MakeObject<TimerSyncedNotificationPreset>();
    none->SetTimerIDs({"missing"});
    ALocalNotificationPreset::CustomData data;
    EXPECT_FALSE(none->OnRescheduleRequest(data).has_value());
}

// The first click comes before the adapter exists. The manager keeps it, and the adapter's
// Initialize turns it into the one link expected.
TEST_F(NotificationsTest, TheTapThatOpenedTheGameBecomesALinkOnceTheAdapterStarts)
{
    Load({Entry(7, Background, 60)});
    implementation->Callbacks->OnNotificationClicked(
        Engine::MakeObject<ReceivedNotificationInfo>("T7", "text", "offers", "7", "act=shop&tab=a%26b%3Dc%25"));
    Engine::Ptr<ALocalNotificationPreset> preset;
    EXPECT_TRUE(manager->TryGetNotificationPreset(*manager->ClickedNotification(), preset));
    EXPECT_EQ(preset->UniqueID(), 7);

    auto adapter = Engine::MakeObject<DeepLinking::NotificationsDeepLinkAdapter>();
    std::vector<Vesk::DeepLinking::DeepLinkData> links;
    adapter->DeepLinkReceived.AddListener(Engine::Signal<std::optional<Vesk::DeepLinking::DeepLinkData>>::Callback(
        [&links](std::optional<Vesk::DeepLinking::DeepLinkData> data) { links.push_back(*data); }));
    adapter->Initialize();
    ASSERT_EQ(links.size(), 1u);
    // Pairs are split before their values are decoded: %26, %3D and %25 become &, = and %, and tab
    // remains a single pair although its value then holds both separators.
    EXPECT_EQ(links[0], (Vesk::DeepLinking::DeepLinkData{{"act", "shop"}, {"tab", "a&b=c%"}}));
    implementation->Callbacks->OnNotificationClicked(
        Engine::MakeObject<ReceivedNotificationInfo>("T7", "text", "offers", "7", ""));
    EXPECT_EQ(links.size(), 1u);
    // From here even a click with usable data must not reach the listener, so the count stays at
    // 1.
    adapter->Terminate();
    implementation->Callbacks->OnNotificationClicked(
        Engine::MakeObject<ReceivedNotificationInfo>("T7", "text", "offers", "7", "act=shop"));
    EXPECT_EQ(links.size(), 1u);
}

} // namespace
} // namespace Vesk::Notifications
