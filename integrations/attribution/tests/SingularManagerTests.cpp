/*
 * Checks the calls the manager makes to the attribution SDK, using a recording SDK and a scripted
 * consent platform. LoadManager builds a manager with a user ID and loads it; RegisterAnalytics
 * supplies the service whose conversion events it follows. The tests cover the order of the
 * consent calls at start, a start without received consent, events without a started SDK, and the
 * forwarding of conversion events until the manager is destroyed. Both doubles are installed as
 * global current objects, so the fixture takes them out again after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/consent/ConsentManager.h"
#include "core/testing/GameTestSupport.h"
#include "data/variables/StringVariable.h"
#include "integrations/attribution/SingularManager.h"
#include "integrations/testing/AnalyticsTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/RecordingSingularSdk.h"
#include "platform/testing/ScriptedConsentPlatform.h"

namespace Vesk::External::Singular::ManagerTests
{
namespace
{

using Engine::ConsentStatus;
using Engine::PrivacyOptionsRequirementStatus;
using Engine::Testing::RecordingSingularSdk;

class SingularManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The game has to exist before a test registers or requests services through it.
        CreateGame();
        Engine::SingularSdk::SetCurrent(sdk);
        Engine::ConsentPlatform::SetCurrent(consent);
    }
    void TearDown() override
    {
        Engine::SingularSdk::SetCurrent(nullptr);
        Engine::ConsentPlatform::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    // Sets everything before Load, because Load reads the consent state, the stop-tracking flag
    // and the user ID only once. An empty userID stands for a player without an ID.
    Engine::Ptr<SingularManager> LoadManager(bool withSdkComponent = true, const std::string& userID = "player-7")
    {
        auto object = Engine::GameObject::Create("Singular");
        if (withSdkComponent)
            object->AddComponent<Engine::SingularSdkComponent>();
        auto manager = object->AddComponent<SingularManager>();
        manager->SetStopTrackingWhenGdprWithoutConsent(stopTracking);
        auto variable = Engine::MakeObject<DataStructures::Variables::StringVariable>();
        variable->SetValue(userID);
        manager->SetCustomUserIDVariable(variable);
        // Load completes at once, so a test can check the recorded calls right after this helper
        // returns.
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        return manager;
    }
    Engine::Ptr<Analytics::BaseAnalyticsManager> RegisterAnalytics()
    {
        auto analytics = Engine::GameObject::Create("Analytics")->AddComponent<Analytics::BaseAnalyticsManager>();
        analytics->SetImplementation(
            Engine::GameObject::Create("Sink")->AddComponent<Analytics::Testing::RecordingAnalyticsSink>());
        EXPECT_TRUE(analytics->Load(nullptr).IsCompletedSuccessfully());
        return analytics;
    }

    std::shared_ptr<RecordingSingularSdk> sdk = std::make_shared<RecordingSingularSdk>();
    std::shared_ptr<Engine::ScriptedConsentPlatform> consent = std::make_shared<Engine::ScriptedConsentPlatform>();
    // Taken over by the next LoadManager call; changing it later does not affect a manager that is
    // already loaded.
    bool stopTracking = false;
};

TEST_F(SingularManagerTest, TheConsentReadAtLoadSetsSharingAndTrackingBeforeTheUserIdAndTheStart)
{
    struct Case
    {
        PrivacyOptionsRequirementStatus privacy;
        ConsentStatus status;
        bool stopTracking;
        std::vector<std::string> calls;
    };
    constexpr auto Required = PrivacyOptionsRequirementStatus::Required;
    constexpr auto NotRequired = PrivacyOptionsRequirementStatus::NotRequired;
    // The tail shared by all cases: whatever consent decides, the user ID comes next and
    // initialisation last.
    const std::vector<std::string> start{"user id player-7", "initialize"};
    const auto with = [&](std::vector<std::string> first) {
        first.insert(first.end(), start.begin(), start.end());
        return first;
    };
    // The first two rows differ from the rest in that GDPR applies and consent is neither obtained
    // nor waived, so the stop-tracking flag decides between stopping and resuming. In the other
    // three the flag is true and must have no effect. "opt in" appears only for Obtained; the last
    // row skips the limit because privacy options are not required, although the status is
    // Unknown.
    const std::vector<Case> cases{
        {Required, ConsentStatus::Required, true, with({"limit data sharing on", "stop tracking"})},
        {Required, ConsentStatus::Unknown, false, with({"limit data sharing on", "resume tracking"})},
        {Required, ConsentStatus::Obtained, true, with({"limit data sharing off", "opt in"})},
        {Required, ConsentStatus::NotRequired, true, with({"limit data sharing off"})},
        {NotRequired, ConsentStatus::Unknown, true, with({"limit data sharing off"})},
    };
    // Marks consent as received, so that the check for an empty error log below holds.
    Consent::ConsentManager::SetPersonalizedAdsConsentReceived(true);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // The same recording SDK serves all cases, so the calls of the previous case have to go
        // first.
        sdk->Calls.clear();
        consent->PrivacyOptionsStatus = cases[i].privacy;
        consent->StatusBeforeForm = cases[i].status;
        stopTracking = cases[i].stopTracking;
        Engine::LogCapture capture;
        LoadManager();
        EXPECT_EQ(sdk->Calls, cases[i].calls) << "case " << i;
        EXPECT_TRUE(capture.Errors().empty()) << "case " << i;
    }
}

TEST_F(SingularManagerTest, ConsentNotYetReceivedIsReportedAndTheStartGoesOn)
{
    Engine::LogCapture capture;
    // The empty ID also shows that no "user id" call is made: only the sharing switch and the
    // initialisation are recorded.
    LoadManager(true, "");
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{"[SingularManager] Consent was not yet received in ConsentManager!"});
    EXPECT_EQ(sdk->Calls, (std::vector<std::string>{"limit data sharing off", "initialize"}));
    // The missing consent is only logged; it does not hold back the start.
    EXPECT_TRUE(SingularManager::Initialized());
}

TEST_F(SingularManagerTest, WithoutTheSdkComponentNothingStartsAndEventsAreDropped)
{
    Consent::ConsentManager::SetPersonalizedAdsConsentReceived(true);
    auto manager = LoadManager(false);
    EXPECT_TRUE(sdk->Calls.empty());
    // Capturing starts after Load, so only the warnings of the three sends are counted.
    Engine::LogCapture capture;
    manager->SendEvent("e");
    // The braced list selects the overload that takes a vector of arguments.
    manager->SendEvent("e", {Engine::SingularValue(int32_t{1})});
    manager->SendEvent(Engine::SingularAttributes{{"a", true}}, "e");
    EXPECT_TRUE(sdk->Events.empty());
    // One warning for each overload, as all three pass the same check.
    EXPECT_EQ(capture.Warnings(),
              std::vector<std::string>(3, "[SingularManager] Singular SDK is not initialized! Ignoring event e"));
}

TEST_F(SingularManagerTest, ConversionEventsGoByNameAloneOrWithTheirParametersByName)
{
    Consent::ConsentManager::SetPersonalizedAdsConsentReceived(true);
    // Analytics registers before the manager loads here; the last test uses the opposite order.
    auto analytics = RegisterAnalytics();
    auto manager = LoadManager();
    analytics->LogConversionEvent("tutorial_done");
    // The empty entry is skipped and the repeated name keeps its last value, so four entries
    // become two attributes: level 4 and mode "hard".
    analytics->LogConversionEvent("level_won", {Analytics::AnalyticsParameter("level", int32_t{3}), std::nullopt,
                                                Analytics::AnalyticsParameter("mode", "hard"),
                                                Analytics::AnalyticsParameter("level", int32_t{4})});
    ASSERT_EQ(sdk->Events.size(), 2u);
    EXPECT_EQ(sdk->Events[0].Name, "tutorial_done");
    // Without parameters the event carries no attribute set at all, which differs from an empty
    // one.
    EXPECT_FALSE(sdk->Events[0].Attributes.has_value());
    EXPECT_EQ(sdk->Events[1].Name, "level_won");
    EXPECT_EQ(sdk->Events[1].Attributes,
              (Engine::SingularAttributes{{"level", int32_t{4}}, {"mode", std::string("hard")}}));

    // Destroying the object must take the handler out of analytics, which lives on and logs
    // another event.
    Engine::DestroyImmediate(manager->gameObject());
    analytics->LogConversionEvent("after");
    EXPECT_EQ(sdk->Events.size(), 2u);
}

TEST_F(SingularManagerTest, ConversionEventsBeforeTheSdkStartsAreDroppedWithAWarning)
{
    Consent::ConsentManager::SetPersonalizedAdsConsentReceived(true);
    // The manager does start the SDK, but the SDK does not yet report itself initialised, so
    // events are still dropped.
    sdk->InitializesAtOnce = false;
    LoadManager();
    // The service registers after Load; the warning below proves that the manager still received
    // the event.
    auto analytics = RegisterAnalytics();
    Engine::LogCapture capture;
    analytics->LogConversionEvent("e");
    EXPECT_TRUE(sdk->Events.empty());
    EXPECT_EQ(capture.Warnings(),
              std::vector<std::string>{"[SingularManager] Singular SDK is not initialized! Ignoring event e"});
}

} // namespace
} // namespace Vesk::External::Singular::ManagerTests
