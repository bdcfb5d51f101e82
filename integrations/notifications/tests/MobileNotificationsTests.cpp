/*
 * Exercises the mobile implementation against NotificationCentre, whose pending notifications,
 * channels, taps and arrivals the tests read or cause directly. The fixture supplies three channel
 * presets and a recorder that turns each callback into a line of text, so the order of events can
 * be compared as a list. Most tests call Initialize first; what happens before that call stands
 * for the time before the game started.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "integrations/notifications/MobileNotificationsImplementation.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/LogCapture.h"

namespace Vesk::Notifications::MobileNotifications
{
namespace
{

using Engine::NotificationCentre;

/// Records the calls of the implementation, one line each.
class RecordingCallbacks final : public INotificationCallbacks
{
public:
    void OnInitialized() override { Calls.push_back("initialized"); }
    void OnNotificationClicked(Engine::Ptr<ReceivedNotificationInfo> info) override
    {
        // Needs a non-null notification. A tap on id 4 becomes "clicked 4 on offers act=shop".
        Calls.push_back("clicked " + info->UniqueID() + " on " + info->NotificationProfile() + " " + info->UserData());
    }
    void OnReceivedNotifications(const std::vector<Engine::Ptr<ReceivedNotificationInfo>>& received) override
    {
        // One line for each notification, so an empty batch leaves no trace in Calls.
        for (const auto& info : received)
            Calls.push_back("received " + info->UniqueID() + " " + info->Title());
    }
    std::vector<std::string> Calls;
};

// Importance keeps its default and the colour stays unset unless a test adds one.
NotificationChannelPreset Channel(std::string id, std::string name = "", std::string description = "")
{
    NotificationChannelPreset preset;
    preset.m_ID = std::move(id);
    preset.m_AndroidChannelName = std::move(name);
    preset.m_AndroidChannelDescription = std::move(description);
    preset.m_AndroidSmallIcon = "small";
    return preset;
}

class MobileNotificationsTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        // The centre's state is static and outlives the fixture, so it is reset here and again in
        // TearDown; otherwise channels or a forced start failure would reach the next test.
        NotificationCentre::ResetForTests();
        auto settings = Engine::MakeObject<NotificationSettings>();
        auto offers = Channel("offers", "Offers", "Sales");
        // The only preset with a colour, and it is switched on, so only its notifications should
        // carry an accent.
        offers.m_Color =
            Engine::MakeObject<Utils::ToggleableField<Engine::Color>>(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), true);
        // The empty id makes the first preset the default channel. The order counts, because the
        // tests look channels up by position.
        settings->SetPresets({Channel(""), offers, Channel("events")});
        implementation = Engine::GameObject::Create("Device")->AddComponent<MobileNotificationsImplementation>();
        // Settings are in place before a test calls Initialize, which registers the channels from
        // them.
        implementation->AndroidImplementation().SetSettings(settings);
    }
    void TearDown() override
    {
        NotificationCentre::ResetForTests();
        Engine::EngineFixture::TearDown();
    }

    Engine::Ptr<MobileNotificationsImplementation> implementation;
    // A fixture member, so it outlives the calls made through the pointer given to Initialize.
    RecordingCallbacks callbacks;
};

TEST_F(MobileNotificationsTest, SettingsThatFailToLoadLeaveTheAndroidSideWithoutThem)
{
    Engine::AssetDatabase database("unused");
    const auto lost = Engine::MakeObject<NotificationSettings>();
    ASSERT_TRUE(database.Add(lost, "Lost.json"));
    // The fields read for an asset, then emptied as the database does when the settings fail in the same batch.
    const auto holder = Engine::MakeObject<Engine::ScriptableObject>();
    // The context is built by hand so that the test can reach the references it records.
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Device.json", holder);
    implementation->ReadFields(Engine::ParseJson(R"({"_AndroidImplementation": {"_settings": {"$ref": "Lost"}}})"),
                               context);
    ASSERT_EQ(implementation->AndroidImplementation().Settings(), lost);
    // Exactly one recorded reference means that index 0 below is the settings field.
    ASSERT_EQ(context.References().size(), 1u);
    // Clearing the recorded reference reaches the field itself: the settings are gone from the
    // implementation although the object still lives in lost.
    context.References()[0].Clear();
    EXPECT_EQ(implementation->AndroidImplementation().Settings(), nullptr);
}

TEST_F(MobileNotificationsTest, ChannelsAreRegisteredWithTheDefaultTextsOnlyForTheDefaultChannel)
{
    implementation->Initialize(&callbacks, false);
    ASSERT_EQ(NotificationCentre::Channels().size(), 3u);
    // The preset with the empty id is registered as "default" and, having no texts of its own,
    // gets the standard ones.
    EXPECT_EQ(NotificationCentre::Channels()[0].Id, "default");
    EXPECT_EQ(NotificationCentre::Channels()[0].Name, "Default");
    EXPECT_EQ(NotificationCentre::Channels()[0].Description, "General gameplay notifications");
    EXPECT_EQ(NotificationCentre::Channels()[1].Name, "Offers");
    // The "events" preset has no texts either, but it is not the default channel, so they stay
    // empty.
    EXPECT_EQ(NotificationCentre::Channels()[2].Name, "");
    EXPECT_EQ(NotificationCentre::Channels()[2].Description, "");
    EXPECT_EQ(callbacks.Calls, std::vector<std::string>{"initialized"});
}

TEST_F(MobileNotificationsTest, EachNotificationIsPostedOnItsPresetsChannel)
{
    struct Case
    {
        std::string profile;
        std::string channel;
        bool coloured;
    };
    // Profiles match ids without regard to case, and the channel used is the preset's spelling:
    // "EVENTS" goes to "events". An empty profile and "default" both lead to the first preset.
    const std::vector<Case> cases{
        {"Offers", "offers", true}, {"", "default", false}, {"default", "default", false}, {"EVENTS", "events", false}};
    implementation->Initialize(&callbacks, false);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // The index serves as the id, which keeps the four notifications apart and lets id 0 be
        // cancelled below.
        implementation->ScheduleNotification(60, "Title", "Text", static_cast<int32_t>(i), cases[i].profile,
                                             {{"act", "shop"}, {"tab", "gems"}});
        ASSERT_EQ(NotificationCentre::Pending().size(), i + 1) << cases[i].profile;
        const Engine::PostedNotification& posted = NotificationCentre::Pending().back();
        EXPECT_EQ(posted.Channel, cases[i].channel) << cases[i].profile;
        // Custom data travels as query pairs, the form that the deep-link adapter decodes after a
        // tap.
        EXPECT_EQ(posted.Notification.IntentData, "act=shop&tab=gems") << cases[i].profile;
        EXPECT_EQ(posted.Notification.SmallIcon, "small") << cases[i].profile;
        EXPECT_EQ(posted.Notification.AccentColor.has_value(), cases[i].coloured) << cases[i].profile;
        // The posted channel is one the device knows.
        bool registered = false;
        for (const auto& channel : NotificationCentre::Channels())
            registered = registered || channel.Id == posted.Channel;
        EXPECT_TRUE(registered) << cases[i].profile;
    }
    // Capturing starts after the loop, so the list holds just the error for the unknown profile.
    Engine::LogCapture capture;
    implementation->ScheduleNotification(60, "Title", "Text", 7, "rewards", {});
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Failed to find preset for notification channel 'rewards'. "
                                                         "Notification with id 7 will not be scheduled."});
    // The rejected notification was not posted on some other channel: four are still pending.
    EXPECT_EQ(NotificationCentre::Pending().size(), cases.size());
    implementation->CancelNotification(0);
    // Cancelling by id takes away one of the four and leaves three.
    EXPECT_EQ(NotificationCentre::Pending().size(), cases.size() - 1);
    implementation->CancelAllNotifications();
    EXPECT_TRUE(NotificationCentre::Pending().empty());
}

TEST_F(MobileNotificationsTest, TheTapThatOpenedTheGameAndArrivalsAreReportedAfterStartUp)
{
    // Both are sent straight through the centre before the implementation starts, as if left over
    // from an earlier run.
    NotificationCentre::SendNotificationWithExplicitID({"Sale", "Text", {}, {}, "", "", {}, "act=shop"}, "offers", 4);
    NotificationCentre::SendNotificationWithExplicitID({"Event", "Text", {}, {}, "", "", {}, ""}, "events", 5);
    // The tap comes before Initialize, so no callback receiver exists yet to hear of it.
    ASSERT_TRUE(NotificationCentre::Tap(4));
    implementation->Initialize(&callbacks, false);
    ASSERT_TRUE(NotificationCentre::Arrive(5));
    // The early tap is held back until after "initialized", and the arrival, which happened last,
    // follows it.
    EXPECT_EQ(callbacks.Calls,
              (std::vector<std::string>{"initialized", "clicked 4 on offers act=shop", "received 5 Event"}));
}

TEST_F(MobileNotificationsTest, ADeviceThatCannotStartReportsNothingButStillTakesCalls)
{
    NotificationCentre::SetInitializeFails(true);
    Engine::LogCapture capture;
    // Push is requested here to show that its error is logged first and does not stop the attempt
    // to start.
    implementation->Initialize(&callbacks, true);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Push notifications currently not supported.",
                                                          "MobileNotifications failed to initialize!"}));
    // Not even "initialized" is reported, so a manager listening here would not schedule its start
    // presets.
    EXPECT_TRUE(callbacks.Calls.empty());
    EXPECT_TRUE(NotificationCentre::Channels().empty());
    // Posting works without a successful start: the device has no channels, yet the notification
    // is pending.
    implementation->ScheduleNotification(60, "Title", "Text", 1, "offers", {});
    EXPECT_EQ(NotificationCentre::Pending().size(), 1u);
}

} // namespace
} // namespace Vesk::Notifications::MobileNotifications
