/*
 * Tests the advert and offer trackers from the SDK callback or offer event through to the events
 * that reach a recording sink. The fixture installs a scripted mediation SDK and a fixed
 * engagement tracker, and leaves it to each test when to register analytics and load a tracker.
 * Callbacks fired on the test's own thread are logged at once, while those from a worker thread
 * need a Step.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/analytics/adtracking/ApplovinMaxAdsTracking.h"
#include "integrations/analytics/adtracking/ApplovinMaxAppsflyerAdvertisementTracking.h"
#include "integrations/analytics/adtracking/OfferUsedTracking.h"
#include "integrations/testing/AnalyticsTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedMediationSdk.h"

namespace Vesk::Analytics::AdTrackingTests
{
namespace
{

using ApplovinMax::ApplovinMaxAdsTracking;
using ApplovinMax::ApplovinMaxAppsflyerAdvertisementTracking;
using Engine::MediationAdInfo;
using Engine::MediationAdKind;
using Testing::RecordingAnalyticsSink;

/// "name=value" per parameter, an absent one as "-".
std::vector<std::string> Describe(const AnalyticsParameters& parameters)
{
    std::vector<std::string> lines;
    for (const auto& parameter : parameters)
    {
        if (!parameter)
        {
            lines.push_back("-");
            continue;
        }
        // The text shows the held type as well as the value, so a wrong type fails the comparison:
        // the double 0.0012 gives "0.0012d", the 64-bit integer 75 gives "75L" and a string is put
        // in quotes.
        std::string value = std::visit(
            [](const auto& held) -> std::string {
                using H = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<H, std::string>)
                    return "'" + held + "'";
                else if constexpr (std::is_same_v<H, double>)
                    return fmt::format("{}d", held);
                else if constexpr (std::is_same_v<H, int64_t>)
                    return fmt::format("{}L", held);
                else if constexpr (std::is_same_v<H, std::monostate>)
                    return "none";
                else
                    return fmt::format("{}", held);
            },
            parameter->Value);
        lines.push_back(parameter->ParameterName + "=" + value);
    }
    return lines;
}

// Leaves AdUnitIdentifier unset, so a logged unit name stays empty unless a test fills it in.
MediationAdInfo BannerInfo()
{
    MediationAdInfo info;
    info.NetworkName = "AdNet";
    info.AdFormat = "BANNER";
    info.Revenue = 0.0012;
    return info;
}

class AdTrackingTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::MediationSdk::SetCurrent(sdk);
        // A fixed tracker keeps the engaged time added to each event the same in every run.
        GameTests::AGame::RegisterService<EngagementTracking::IEngagementTimeTracker>(
            Engine::MakeObject<Testing::FixedEngagementTracker>());
        // The sink exists from the start but receives nothing until RegisterAnalytics hands it to
        // a manager. Tests can thus look at it even when analytics is absent.
        sink = Engine::GameObject::Create("Sink")->AddComponent<RecordingAnalyticsSink>();
    }
    void TearDown() override
    {
        // The current SDK is global state, so it is reset before the next test.
        Engine::MediationSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    void RegisterAnalytics()
    {
        auto manager = Engine::GameObject::Create("Analytics")->AddComponent<BaseAnalyticsManager>();
        manager->SetImplementation(sink);
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }
    Engine::Ptr<ApplovinMaxAdsTracking> LoadTracking(bool clicks, bool views)
    {
        auto tracking = Engine::GameObject::Create("Tracking")->AddComponent<ApplovinMaxAdsTracking>();
        // The switches have to be set before Load, which reads them while subscribing.
        tracking->SetTrackAdClicks(clicks);
        tracking->SetTrackAdViews(views);
        Engine::Task<> load = tracking->Load(nullptr);
        // Load subscribes at once but its task ends in the next frame, hence the Step between the
        // two checks.
        EXPECT_FALSE(load.IsCompleted());
        Step();
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return tracking;
    }
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const auto& event : sink->Events)
            names.push_back(event.Name);
        return names;
    }

    std::shared_ptr<Engine::Testing::ScriptedMediationSdk> sdk =
        std::make_shared<Engine::Testing::ScriptedMediationSdk>();
    Engine::Ptr<RecordingAnalyticsSink> sink;
};

TEST_F(AdTrackingTest, ABannerImpressionLogsItsRevenueInDollarsThenTheEngagedTime)
{
    RegisterAnalytics();
    LoadTracking(true, true);
    sdk->PayRevenue(MediationAdKind::Banner, "banner-unit", BannerInfo());
    ASSERT_EQ(EventNames(), std::vector<std::string>{"ad_impression"});
    // The unit name is empty although the callback was given "banner-unit", because the parameters
    // are built from the info alone. The engaged time comes last, added after the advert's own
    // parameters.
    EXPECT_EQ(Describe(sink->Events[0].Parameters),
              (std::vector<std::string>{"ad_platform='applovinMax'", "ad_source='AdNet'", "ad_unit_name=''",
                                        "ad_format='BANNER'", "currency='USD'", "value=0.0012d", "timeInGame=75L"}));
}

TEST_F(AdTrackingTest, TheSwitchesChooseTheClicksAndViewsLoggedBesideTheRevenue)
{
    struct Case
    {
        bool clicks, views;
        std::vector<std::string> logged;
    };
    // Each case: an interstitial's display, click and revenue, then a banner's display and click.
    const std::vector<Case> cases{
        {true, true, {"ad_view", "ad_click", "ad_impression", "ad_click"}},
        {false, true, {"ad_view", "ad_impression"}},
        {true, false, {"ad_click", "ad_impression", "ad_click"}},
        {false, false, {"ad_impression"}},
    };
    RegisterAnalytics();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // All cases share one sink, so the events of the case before must go first.
        sink->Events.clear();
        auto tracking = LoadTracking(cases[i].clicks, cases[i].views);
        // With both switches on, the interstitial gives a view, a click and an impression, the
        // banner's display gives nothing, and its click gives the fourth event. With clicks off,
        // only the interstitial's view and impression remain.
        sdk->Display(MediationAdKind::Interstitial, "inter");
        sdk->Click(MediationAdKind::Interstitial, "inter");
        sdk->PayRevenue(MediationAdKind::Interstitial, "inter", 0.02, "exact");
        sdk->Display(MediationAdKind::Banner, "banner");
        sdk->Click(MediationAdKind::Banner, "banner");
        EXPECT_EQ(EventNames(), cases[i].logged) << "case " << i;
        // Ends this tracker's subscriptions before the next case loads its own; otherwise the old
        // tracker would log the same callbacks again.
        Engine::DestroyImmediate(tracking->gameObject());
        for (MediationAdKind kind : {MediationAdKind::Interstitial, MediationAdKind::Rewarded, MediationAdKind::Banner})
            EXPECT_EQ(sdk->Subscribers(kind), 0u) << "case " << i;
    }
}

TEST_F(AdTrackingTest, CallbacksBeforeAnalyticsRegistersAreDroppedNotReplayed)
{
    LoadTracking(true, true);
    // The handlers run right here and find no analytics service, so both events are lost.
    sdk->PayRevenue(MediationAdKind::Rewarded, "rewarded", 0.5, "exact");
    sdk->Click(MediationAdKind::Rewarded, "rewarded");
    RegisterAnalytics();
    // Gives anything wrongly held back two frames to show up in the sink.
    Step(2);
    EXPECT_TRUE(sink->Events.empty());
}

TEST_F(AdTrackingTest, CallbacksFromAWorkerThreadAreLoggedOnTheMainThreadInTheNextFrame)
{
    RegisterAnalytics();
    LoadTracking(true, true);
    // A second tracker listens to the same SDK, so one callback can give two events.
    auto appsflyer = Engine::GameObject::Create("AppsFlyer")->AddComponent<ApplovinMaxAppsflyerAdvertisementTracking>();
    appsflyer->Load(nullptr);
    sdk->OnWorkerThread = true;
    sdk->PayRevenue(MediationAdKind::Interstitial, "inter", 0.02, "exact");
    sdk->Click(MediationAdKind::Rewarded, "rewarded");
    sdk->Display(MediationAdKind::Rewarded, "rewarded");
    // The callbacks have arrived, but their handlers are still waiting for the main thread.
    EXPECT_TRUE(sink->Events.empty());
    Step();
    // Revenue and clicks appear twice, once for each tracker, and the view once, as only
    // ApplovinMaxAdsTracking subscribes to displays. The order of the callbacks is kept.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"ad_impression", "ad_impression", "ad_click", "ad_click", "ad_view"}));
    // The thread recorded with each event must be the test's own, which is the main thread here.
    for (const auto& event : sink->Events)
        EXPECT_EQ(event.Thread, std::this_thread::get_id()) << event.Name;
}

TEST_F(AdTrackingTest, TheAppsFlyerVariantLogsRevenueAndClicksButNoViews)
{
    RegisterAnalytics();
    auto tracking = Engine::GameObject::Create("AppsFlyer")->AddComponent<ApplovinMaxAppsflyerAdvertisementTracking>();
    tracking->Load(nullptr);
    // Expected to leave no event: this tracker gives the SDK no display handler.
    sdk->Display(MediationAdKind::Interstitial, "inter");
    sdk->PayRevenue(MediationAdKind::Banner, "banner", BannerInfo());
    sdk->Click(MediationAdKind::Banner, "banner");
    // A click told by the game has no separate unit id, so the name set in the info is the one
    // that must be logged.
    MediationAdInfo told = BannerInfo();
    told.AdUnitIdentifier = "told";
    tracking->OnAdClicked(told);
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"ad_impression", "ad_click", "ad_click"}));
    // Index 2 is the unit name, after the platform and the source.
    EXPECT_EQ(Describe(sink->Events[2].Parameters)[2], "ad_unit_name='told'");
    Engine::DestroyImmediate(tracking->gameObject());
    for (MediationAdKind kind : {MediationAdKind::Interstitial, MediationAdKind::Rewarded, MediationAdKind::Banner})
        EXPECT_EQ(sdk->Subscribers(kind), 0u);
}

TEST_F(AdTrackingTest, ARevenueThatIsNotANumberIsReportedAndNotLogged)
{
    RegisterAnalytics();
    LoadTracking(true, true);
    Engine::LogCapture capture;
    MediationAdInfo info = BannerInfo();
    // NaN is one of the values that the finite check in LogAdEvent turns away.
    info.Revenue = std::numeric_limits<double>::quiet_NaN();
    sdk->PayRevenue(MediationAdKind::Banner, "banner", info);
    EXPECT_TRUE(sink->Events.empty());
    // The message starts with the name of the tracker that passed the event on, which tells the
    // two mediation trackers apart.
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"[ApplovinMaxAdsTracking] \"ad_impression\" is not logged: "
                                                         "the advert's revenue is not a number"});
}

/// An offer button as far as the tracker sees it.
class OfferButton final : public Engine::MonoBehaviour, public Purchasing::Display::Buttons::IOfferConsumer
{
public:
    OfferConsumedEvent& OnOfferConsumedEvent() override { return _consumed; }
    void Use(const std::string& offerID)
    {
        _consumed.Dispatch(this, Purchasing::Display::Buttons::OfferConsumedArgs(offerID));
    }

private:
    OfferConsumedEvent _consumed;
};

TEST_F(AdTrackingTest, EachOfferUseIsLoggedWithItsOffer)
{
    RegisterAnalytics();
    auto object = Engine::GameObject::Create("Offer");
    // The button is added before the tracker, because the tracker looks for a consumer once, in
    // Awake.
    auto button = object->AddComponent<OfferButton>();
    object->AddComponent<Utils::OfferUsedTracking>();
    button->Use("starter_pack");
    ASSERT_EQ(EventNames(), std::vector<std::string>{"OfferConsumed"});
    EXPECT_EQ(Describe(sink->Events[0].Parameters),
              (std::vector<std::string>{"offer='starter_pack'", "timeInGame=75L"}));
    Engine::DestroyImmediate(object);
    // The test still holds the button after its object is destroyed, so it can ask the event
    // whether the tracker removed its listener.
    EXPECT_FALSE(button->OnOfferConsumedEvent().HasListeners());
}

TEST_F(AdTrackingTest, AnOfferTrackerWithoutAConsumerWarnsAndTracksNothing)
{
    // Capturing starts before the component is added, since the warning comes from Awake.
    Engine::LogCapture capture;
    Engine::GameObject::Create("Offer")->AddComponent<Utils::OfferUsedTracking>();
    EXPECT_EQ(capture.Warnings(), std::vector<std::string>{"[OfferUsedTracking] IOfferConsumer not found"});
}

} // namespace
} // namespace Vesk::Analytics::AdTrackingTests
