/*
 * Checks how ad callbacks raised by a scripted mediation SDK turn into calls on a recording
 * Singular SDK. The fixture installs both fakes as the current SDKs; StartTracking then adds the
 * component, sets its two switches and steps the game once. From there a test raises revenue,
 * display or click callbacks on the mediation fake and reads what arrived in the recorder's lists.
 * One test calls the static ToAdData conversion directly and starts no component.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/attribution/SingularAdTrackingForApplovinMax.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RecordingSingularSdk.h"
#include "platform/testing/ScriptedMediationSdk.h"

namespace Vesk::External::Singular::AdTrackingTests
{
namespace
{

using Engine::MediationAdInfo;
using Engine::MediationAdKind;
using Engine::Testing::RecordingSingularSdk;

// The text fields all hold different values, so a conversion that mixes up two of them shows as a
// wrong string.
MediationAdInfo RewardedInfo(double revenue = 0.03)
{
    MediationAdInfo info;
    info.AdUnitIdentifier = "rewarded-unit";
    info.AdFormat = "REWARDED";
    info.NetworkName = "AdNet";
    info.NetworkPlacement = "net-placement";
    info.Revenue = revenue;
    info.RevenuePrecision = "exact";
    info.Placement = "shop";
    return info;
}

class SingularAdTrackingTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::SingularSdk::SetCurrent(sdk);
        Engine::MediationSdk::SetCurrent(mediation);
    }
    void TearDown() override
    {
        // The current SDKs are set through static calls and outlive the fixture, so they are
        // cleared here; otherwise the next test would start with these fakes installed.
        Engine::SingularSdk::SetCurrent(nullptr);
        Engine::MediationSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    Engine::Ptr<SingularAdTrackingForApplovinMax> StartTracking(bool views, bool clicks)
    {
        auto tracking = Engine::GameObject::Create("Tracking")->AddComponent<SingularAdTrackingForApplovinMax>();
        // Both switches are set before the Step, so whatever the component does in its first frame
        // already sees them.
        tracking->SetTrackAdViews(views);
        tracking->SetTrackAdClicks(clicks);
        Step();
        return tracking;
    }

    std::shared_ptr<RecordingSingularSdk> sdk = std::make_shared<RecordingSingularSdk>();
    std::shared_ptr<Engine::Testing::ScriptedMediationSdk> mediation =
        std::make_shared<Engine::Testing::ScriptedMediationSdk>();
};

TEST_F(SingularAdTrackingTest, ThePlacementIsTheInfosElseTheAdUnitElseNone)
{
    struct Case
    {
        std::optional<std::string> placement;
        std::string adUnitId;
        std::string placementId;
    };
    // The placement falls back only when it is absent: nullopt with "unit" expects "unit", while a
    // present "shop" wins over the same unit.
    const std::vector<Case> cases{
        {"shop", "unit", "shop"}, {std::nullopt, "unit", "unit"}, {std::nullopt, "", "none"}, {"", "unit", ""}};
    for (size_t i = 0; i < cases.size(); ++i)
    {
        MediationAdInfo info = RewardedInfo();
        info.Placement = cases[i].placement;
        EXPECT_EQ(SingularAdTrackingForApplovinMax::ToAdData(cases[i].adUnitId, info).PlacementId, cases[i].placementId)
            << "case " << i;
    }
    const Engine::SingularAdData data = SingularAdTrackingForApplovinMax::ToAdData("unit", RewardedInfo());
    EXPECT_EQ(data.AdPlatform, "Applovin");
    EXPECT_EQ(data.Currency, "USD");
    EXPECT_EQ(data.Revenue, 0.03);
    EXPECT_EQ(data.AdType, "REWARDED");
    EXPECT_EQ(data.Precision, "exact");
    // The unit id comes from the info, not from the "unit" argument, which serves only as the
    // placement's fallback.
    EXPECT_EQ(data.AdUnitId, "rewarded-unit");
    EXPECT_EQ(data.NetworkName, "AdNet");
    EXPECT_EQ(data.PlacementName, "net-placement");
}

TEST_F(SingularAdTrackingTest, RevenueOfEveryFormatIsReportedAndNoneWithoutAPositiveAmount)
{
    // Both switches are off, yet each of the four kinds below adds one revenue entry: revenue does
    // not depend on them.
    StartTracking(false, false);
    for (MediationAdKind kind :
         {MediationAdKind::Interstitial, MediationAdKind::Rewarded, MediationAdKind::Banner, MediationAdKind::Mrec})
        mediation->PayRevenue(kind, "unit", RewardedInfo());
    EXPECT_EQ(sdk->AdRevenues.size(), 4u);

    // The capture starts after the four valid payments. The zero and the infinite amount then log
    // one error each, and the revenue count stays at 4.
    Engine::LogCapture capture;
    mediation->PayRevenue(MediationAdKind::Banner, "unit", RewardedInfo(0.0));
    mediation->PayRevenue(MediationAdKind::Banner, "unit", RewardedInfo(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(sdk->AdRevenues.size(), 4u);
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>(
                  2, "Failed to parse valid revenue value from ad info or revenue is not greater than 0"));
}

TEST_F(SingularAdTrackingTest, ViewsAndClicksAreEventsWithTheAdvertDataWhenTracked)
{
    struct Case
    {
        bool views, clicks;
        std::vector<std::string> calls;
    };
    // Each case: a rewarded display and click, a banner display and click, a medium rectangle click.
    const std::vector<Case> cases{
        {true, true, {"event sgl_ad_view", "event sgl_ad_click", "event sgl_ad_click"}},
        {true, false, {"event sgl_ad_view"}},
        {false, true, {"event sgl_ad_click", "event sgl_ad_click"}},
        {false, false, {}},
    };
    // The recorder is overwritten in place for each case. The pointer given to SetCurrent still
    // refers to the same object, so Calls holds just this case's events; putting a new object into
    // sdk would leave the test reading a recorder that gets no calls.
    for (size_t i = 0; i < cases.size(); ++i)
    {
        *sdk = RecordingSingularSdk();
        auto tracking = StartTracking(cases[i].views, cases[i].clicks);
        // Five callbacks are raised here, two displays and three clicks, but with both switches on
        // only one view and two clicks are expected. Not every display or click becomes an event.
        mediation->Display(MediationAdKind::Rewarded, "rewarded-unit", RewardedInfo());
        mediation->Click(MediationAdKind::Rewarded, "rewarded-unit", RewardedInfo());
        mediation->Display(MediationAdKind::Banner, "banner-unit");
        mediation->Click(MediationAdKind::Banner, "banner-unit");
        mediation->Click(MediationAdKind::Mrec, "mrec-unit");
        EXPECT_EQ(sdk->Calls, cases[i].calls) << "case " << i;
        // The component must go before the next case adds another, or two trackers would listen at
        // once and events would be counted twice. The zero counts below show that destroying it
        // released its subscriptions for all four kinds.
        Engine::DestroyImmediate(tracking->gameObject());
        for (MediationAdKind kind :
             {MediationAdKind::Interstitial, MediationAdKind::Rewarded, MediationAdKind::Banner, MediationAdKind::Mrec})
            EXPECT_EQ(mediation->Subscribers(kind), 0u) << "case " << i;
    }
    *sdk = RecordingSingularSdk();
    StartTracking(true, false);
    MediationAdInfo info = RewardedInfo();
    info.AdUnitIdentifier = "inter-unit";
    mediation->Display(MediationAdKind::Interstitial, "inter-unit", info);
    // This has to be an ASSERT: the next line reads Events[0], which would be out of range if no
    // event had arrived.
    ASSERT_EQ(sdk->Events.size(), 1u);
    // The expected attributes come from ToAdData itself, so this checks that the event carries the
    // converted data, while the conversion's own values are checked in the placement test.
    EXPECT_EQ(sdk->Events[0].Attributes, SingularAdTrackingForApplovinMax::ToAdData("inter-unit", info).ToAttributes());
}

TEST_F(SingularAdTrackingTest, CallbacksFromAWorkerThreadReachTheSdkOnTheMainThreadNextFrame)
{
    auto tracking = StartTracking(true, true);
    mediation->OnWorkerThread = true;
    mediation->PayRevenue(MediationAdKind::Mrec, "unit", RewardedInfo());
    mediation->Click(MediationAdKind::Interstitial, "unit", RewardedInfo());
    // Nothing may arrive before the frame runs. After the Step both calls are there in the order
    // they were raised, revenue first and then the click.
    EXPECT_TRUE(sdk->Calls.empty());
    Step();
    EXPECT_EQ(sdk->Calls, (std::vector<std::string>{"ad revenue", "event sgl_ad_click"}));

    // A callback still queued when the component goes is dropped.
    mediation->PayRevenue(MediationAdKind::Mrec, "unit", RewardedInfo());
    Engine::DestroyImmediate(tracking->gameObject());
    // This Step gives the queued payment the frame in which it would have been delivered; the
    // count staying at the 2 earlier calls shows that it was not.
    Step();
    EXPECT_EQ(sdk->Calls.size(), 2u);
}

} // namespace
} // namespace Vesk::External::Singular::AdTrackingTests
