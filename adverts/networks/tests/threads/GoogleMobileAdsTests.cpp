/*
 * Drives the Google advert components against a scripted SDK and checks what they ask of it, what
 * they report to listeners and what they log. The fixture installs the script and builds a network
 * with an interstitial and a rewarded kind, but leaves starting it to the test. Requests end up in
 * sdk->Journal, while answers and advert events come back through sdk->Answers and the scripted
 * adverts. Adverts are kept in load order, so right after Start() index 0 is the interstitial and
 * the last one is the rewarded video. Clearing the journal just before an action isolates the
 * calls that action caused.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/SingleAdsManager.h"
#include "adverts/networks/GoogleMobileAds.h"
#include "core/testing/GameTestSupport.h"
#include "data/variables/StringVariable.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedMobileAdsSdk.h"

namespace Vesk::Adverts::GoogleMobileAds::NetworkTests
{
namespace
{
using Engine::ScriptedMobileAdsSdk;
using Strings = std::vector<std::string>;
using LoadAnswer = ScriptedMobileAdsSdk::LoadAnswer;

// Both kinds sit on the network's own object, and the start switch keeps its default, off, so
// passing frames load nothing until Start() runs. There is no advert service unless a test calls
// RegisterService().
class GoogleMobileAdsTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        sdk = std::make_shared<ScriptedMobileAdsSdk>();
        // Installed before any component is added, so no component code can run while another SDK
        // is current.
        Engine::MobileAdsSdk::SetCurrent(sdk);
        object = Engine::GameObject::Create("Google");
        network = object->AddComponent<GoogleMobileAdverts>();
        interstitial = object->AddComponent<GoogleMobileInterstitialAds>();
        rewarded = object->AddComponent<GoogleMobileRewardedVideoAds>();
        // These unit names reappear in the journal and in advert identifiers, as in "load
        // interstitial is" and "is#1".
        interstitial->m_AdUnitId = "is";
        rewarded->m_AdUnitId = "rv";
    }

    // The fixture's handles go first, then the game, and the scripted SDK last, so code run by the
    // game's teardown still finds it installed.
    void TearDown() override
    {
        manager.reset();
        object.reset();
        network.reset();
        interstitial.reset();
        rewarded.reset();
        GameFixture::TearDown();
        Engine::MobileAdsSdk::SetCurrent(nullptr);
    }

    /// Starts the network (the scripted SDK answers at once), then forgets the calls so far.
    void Start()
    {
        // Starting also makes both kinds load, the interstitial before the rewarded video. With
        // the default answers both adverts are filled by the time this returns, so tests can show
        // them without stepping a frame.
        network->Initialize();
        sdk->Journal.clear();
    }

    /// An advert service over the network, so that the kinds find it.
    void RegisterService()
    {
        manager = Engine::GameObject::Create("Ads")->AddComponent<SingleAdsManager>();
        manager->m_Adverts = network;
        // A failed ASSERT leaves only this helper; the calling test would carry on with its own
        // checks.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    /// The scripted advert the rewarded kind holds now.
    Engine::ScriptedMobileAdsAdvert& Held() const { return sdk->Last(); }

    std::shared_ptr<ScriptedMobileAdsSdk> sdk;
    Engine::Ptr<Engine::GameObject> object;
    Engine::Ptr<GoogleMobileAdverts> network;
    Engine::Ptr<GoogleMobileInterstitialAds> interstitial;
    Engine::Ptr<GoogleMobileRewardedVideoAds> rewarded;
    Engine::Ptr<SingleAdsManager> manager;
};

TEST_F(GoogleMobileAdsTest, TheNetworkStartsOnlyWhenToldAskingForMainThreadEventsFirst)
{
    Step(2);
    EXPECT_TRUE(sdk->Journal.empty()) << "the start switch is off";
    EXPECT_FALSE(network->IsInitialized);

    const auto other = Engine::GameObject::Create("Other Google");
    auto otherNetwork = other->AddComponent<GoogleMobileAdverts>();
    // The switches and unit ids are set before the next Step() because the network starts, and the
    // kinds load, within that one frame.
    otherNetwork->m_InitializeOnStart = true;
    auto otherInterstitial = other->AddComponent<GoogleMobileInterstitialAds>();
    otherInterstitial->m_AdUnitId = "is";
    auto otherRewarded = other->AddComponent<GoogleMobileRewardedVideoAds>();
    otherRewarded->m_AdUnitId = "rv";
    otherRewarded->m_AutoLoad = false;
    int initialized = 0;
    otherNetwork->OnInitialized.AddListener([&] { ++initialized; });
    Step();
    // Comparing the whole list also fixes the order: main-thread events are asked for before the
    // start, and the load follows it. The rewarded kind adds no call because its automatic loading
    // is off.
    EXPECT_EQ(sdk->Journal, (Strings{"events on main thread", "initialize", "load interstitial is"}));
    EXPECT_TRUE(otherNetwork->IsInitialized);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(otherRewarded->Initialized()) << "initialised without loading";
    EXPECT_TRUE(otherInterstitial->IsLoaded(std::nullopt));
}

// Two decisions are made afresh for each load: which unit to ask for, and whether to attach the
// user id. The service supplies the developer flag, which is why it has to be registered here,
// while the id and its key come from the network.
TEST_F(GoogleMobileAdsTest, DevelopersGetTheTestUnitAndRequestsCarryTheUserIdUnderItsKey)
{
    Start();
    RegisterService();
    const auto userId = Engine::MakeObject<DataStructures::Variables::StringVariable>();
    network->m_CustomUserID = userId;
    struct Case
    {
        bool Developer;
        bool UseTestIds;
        std::string UserId;
        std::string KeyName;
        std::string Call;
    };
    const std::string test = Engine::MobileAdsTestUnits::AndroidInterstitial;
    // The test unit needs both flags: the second row has both and asks for the test unit, while
    // the first and third each lack one and ask for "is". An attached id follows the unit as
    // key=value, here "UserID=player-1".
    const Case cases[] = {
        {false, true, "player-1", "UserID", "load interstitial is UserID=player-1"},
        {true, true, "player-1", "UserID", "load interstitial " + test + " UserID=player-1"},
        {true, false, "player-1", "UserID", "load interstitial is UserID=player-1"},
        {false, true, "", "UserID", "load interstitial is"},
        {false, true, "player-1", "", "load interstitial is"},
    };
    for (const auto& c : cases)
    {
        manager->SetIsDeveloper(c.Developer);
        interstitial->m_UseTestIdsWhenIsDeveloper = c.UseTestIds;
        userId->SetValue(c.UserId);
        network->m_UserIdExtraKeyName = c.KeyName;
        sdk->Journal.clear();
        // The advert from the previous row is loaded but unshown, so this call replaces it and
        // each row records a load of its own.
        interstitial->Load(std::nullopt);
        EXPECT_EQ(sdk->Journal, Strings{c.Call}) << c.Call;
    }

    // The inner object's own reloads keep the unit of the kind's last load.
    manager->SetIsDeveloper(true);
    network->m_UserIdExtraKeyName = "";
    interstitial->Load(std::nullopt);
    // The flag goes off after the load but before the show. If the reload at the close worked out
    // its unit again, it would ask for "is"; the expected test unit shows that it reuses the one
    // chosen by the last Load().
    manager->SetIsDeveloper(false);
    ASSERT_TRUE(interstitial->ShowIfReady(std::nullopt));
    sdk->Journal.clear();
    sdk->Last().Open();
    sdk->Last().Close();
    EXPECT_EQ(sdk->Journal, Strings{"load interstitial " + test});
}

// Load() behaves differently by state: a filled advert that was not shown is given up for a new
// one, while a request still waiting for its answer is left alone, so two requests never run side
// by side here.
TEST_F(GoogleMobileAdsTest, ALoadOnALoadedUnshownAdvertReplacesItAndAnOutstandingLoadIsNotRepeated)
{
    Start();
    const auto first = sdk->Adverts.at(0);
    ASSERT_EQ(first->Unit, "is");
    ASSERT_TRUE(interstitial->IsLoaded(std::nullopt));
    // This answer does not arrive at once. It leaves the second load outstanding until Step(3)
    // below, which opens the window in which the kind is neither loaded nor showable.
    sdk->Answers["is"] = LoadAnswer{LoadAnswer::Outcome::Filled, 3};
    interstitial->Load(std::nullopt);
    EXPECT_TRUE(first->Destroyed());
    // With no subscribers left, a late event from the replaced advert cannot reach the kind and be
    // mistaken for one from its successor.
    EXPECT_EQ(first->Subscribers(), 0U);
    EXPECT_FALSE(interstitial->IsLoaded(std::nullopt));
    EXPECT_FALSE(interstitial->ShowIfReady(std::nullopt));
    interstitial->Load(std::nullopt);
    // The count covers the first Load(), the refused show and the second Load() together, so
    // neither of the last two sent a request.
    EXPECT_EQ(sdk->Count("load interstitial is"), 1) << "one load is outstanding";
    Step(3);
    EXPECT_TRUE(interstitial->IsLoaded(std::nullopt));
}

// Completion follows the reward event and not the close, in whichever order they come. A reward
// after the close still carries the location "shop", and a second reward in the same show adds
// nothing. The rows share one component, so each also proves that the previous show left it ready
// for another.
TEST_F(GoogleMobileAdsTest, ARewardedVideoReportsCompletionOncePerShowFromItsRewardOnly)
{
    Start();
    Strings signals;
    rewarded->OnWatchCompletedSignal().AddListener(
        [&](std::string location) { signals.push_back(location + " done"); });
    rewarded->OnVisibleChangeSignal().AddListener(
        [&](std::string location, bool visible) { signals.push_back(location + (visible ? " shown" : " hidden")); });
    struct Case
    {
        std::string Steps;
        Strings Signals;
    };
    const Case cases[] = {
        {"reward, close", {"shop shown", "shop done", "shop hidden"}},
        {"close", {"shop shown", "shop hidden"}},
        {"close, reward", {"shop shown", "shop hidden", "shop done"}},
        {"reward, reward, close", {"shop shown", "shop done", "shop hidden"}},
    };
    for (const auto& c : cases)
    {
        signals.clear();
        ASSERT_TRUE(rewarded->ShowIfReady("shop", std::nullopt)) << c.Steps;
        // Taken once, before the close, because sdk->Last() moves on when another advert is
        // loaded. A reward played after the close must still come from the advert that was shown.
        auto& advert = Held();
        advert.Open();
        for (std::size_t at = 0; at < c.Steps.size();)
        {
            // For "close, reward" the first pass finds the separator at 5, plays "close" and moves
            // to 7. The second finds none, so the end is the size, 13, and the next position, 15,
            // stops the loop.
            const auto end = std::min(c.Steps.find(", ", at), c.Steps.size());
            if (c.Steps.substr(at, end - at) == "reward")
                advert.EarnReward();
            else
                advert.Close();
            at = end + 2;
        }
        EXPECT_EQ(signals, c.Signals) << c.Steps;
    }
}

// An advert counts as being shown from the accepted show request, before the SDK reports it open.
// A refused request goes on to try a load, which is where the warnings come from, and that load
// must not destroy the advert on screen.
TEST_F(GoogleMobileAdsTest, AShowRequestDuringAVideoLeavesTheAdvertOnScreenUntilItCloses)
{
    Engine::LogCapture capture;
    Start();
    ASSERT_TRUE(rewarded->ShowIfReady("shop", std::nullopt));
    const auto shown = sdk->Adverts.back();
    EXPECT_FALSE(rewarded->ShowIfReady("daily", std::nullopt)) << "asked to show, not yet opened";
    shown->Open();
    EXPECT_FALSE(rewarded->ShowIfReady("daily", std::nullopt));
    EXPECT_FALSE(shown->Destroyed());
    // Strings(2, text) is a vector of two equal entries, one for each refused request: before the
    // opening and after it.
    EXPECT_EQ(capture.Warnings(), Strings(2, "[GoogleMobileRewardedVideoAds].Load() Video is now being shown"));
    shown->Close();
    EXPECT_FALSE(rewarded->IsVisible());
    EXPECT_TRUE(shown->Destroyed()) << "thrown away for the next load";
    EXPECT_TRUE(rewarded->ShowIfReady("daily", std::nullopt)) << "rewarded videos still work";

    ASSERT_TRUE(interstitial->ShowIfReady(std::nullopt));
    const auto shownInterstitial = sdk->Adverts.at(0);
    capture.Sink().Clear();
    EXPECT_FALSE(interstitial->ShowIfReady(std::nullopt));
    shownInterstitial->Open();
    EXPECT_FALSE(interstitial->ShowIfReady(std::nullopt));
    EXPECT_FALSE(shownInterstitial->Destroyed());
    EXPECT_EQ(capture.Warnings(), Strings(2, "[GoogleMobileInterstitialAds].Load() Interstitial is now being shown"));
    shownInterstitial->Close();
    EXPECT_TRUE(interstitial->IsLoaded(std::nullopt)) << "the next one loaded at the close";
}

// Each failure doubles the wait, starting at 2 seconds and stopping at 64: the sixth failure
// reaches 64, and the seventh stays there instead of going to 128. The first warning comes from
// the load made by Start(), each later one from the retry timed in the round before.
TEST_F(GoogleMobileAdsTest, FailedLoadsRetryAfterDoublingDelaysUpTo64SecondsAndASuccessResets)
{
    Engine::LogCapture capture;
    sdk->Answers["is"] = LoadAnswer{LoadAnswer::Outcome::Failed, 0, {3, "No fill.", "no cause"}};
    // The rewarded load is never answered, so it can add no warning or retry to the lists compared
    // below.
    sdk->Answers["rv"] = LoadAnswer{LoadAnswer::Outcome::Never};
    Start();
    for (const int delay : {2, 4, 8, 16, 32, 64, 64})
    {
        EXPECT_EQ(capture.Warnings(), Strings{"[GoogleMobileInterstitialAds] Interstitial load failed, will retry in " +
                                              std::to_string(delay) + " seconds. Error: 3: No fill.\nno cause"});
        capture.Sink().Clear();
        sdk->Journal.clear();
        // The retry fails at once and the next back-off starts from it, so each wait is timed frame by frame.
        const double failedAt = Engine::Time::timeAsDouble();
        // The 100-second limit is above the longest wait, so a retry that never comes ends in a
        // failed check instead of an endless loop.
        while (sdk->Journal.empty() && Engine::Time::timeAsDouble() - failedAt < 100.0)
            Step();
        EXPECT_NEAR(Engine::Time::timeAsDouble() - failedAt, delay, 1.5 * FrameDelta())
            << "the " << delay << " s back-off";
        EXPECT_EQ(sdk->Journal, Strings{"load interstitial is"});
    }
    sdk->Answers.erase("is");
    // The last round left one more failure behind with its own 64-second wait. Without a scripted
    // answer the unit is filled again, so that retry succeeds and clears the attempt count.
    StepSeconds(64.0);
    ASSERT_TRUE(interstitial->IsLoaded(std::nullopt));
    EXPECT_EQ(interstitial->Instance()->RetryAttempt(), 0);

    interstitial->m_TryLoadOnFailedShowRequest = false;
    sdk->Answers["is"] = LoadAnswer{LoadAnswer::Outcome::Failed};
    interstitial->Load(std::nullopt);
    EXPECT_TRUE(interstitial->Instance()->RetryPending()) << "the inner object keeps the switch it was made with";
}

TEST_F(GoogleMobileAdsTest, AdvertInformationAndRevenueReportsReadTheSdksValues)
{
    Start();
    AdInfoPtr info;
    ASSERT_TRUE(interstitial->TryGetCurrentAdInfo(info, std::nullopt));
    EXPECT_EQ(info->AdUnitIdentifier(), "is#1");
    EXPECT_EQ(info->AdFormat(), "RewardedVideo");
    EXPECT_EQ(info->NetworkName(), "ScriptedAdapter");
    EXPECT_EQ(info->RevenuePrecision(), "N/A");
    EXPECT_DOUBLE_EQ(info->Revenue(), 0.0);

    std::vector<AdInfoPtr> paid;
    rewarded->OnRevenuePayedSignal().AddListener([&](AdInfoPtr report) { paid.push_back(report); });
    Held().Pay(0.0125, "Precise");
    Held().Pay(0.5, "");
    ASSERT_EQ(paid.size(), 2U);
    // The first report is read after the second payment, so this also shows that each payment gets
    // its own report object.
    EXPECT_DOUBLE_EQ(paid[0]->Revenue(), 0.0125);
    EXPECT_EQ(paid[0]->RevenuePrecision(), "Precise");
    EXPECT_EQ(paid[1]->RevenuePrecision(), "N/A") << "a precision without a name";
    std::string builder;
    // Each field is followed by the separator, the last one included, hence the trailing " | ".
    EXPECT_EQ(paid[0]->PrintInfo(" | ", builder),
              "AdUnitIdentifier: rv#2 | AdFormat: RewardedVideo | NetworkName: ScriptedAdapter | CreativeIdentifier: "
              "rv#2 | AdSourceName: Scripted Source | AdSourceId: source-1 | Revenue: 0.0125 | RevenuePrecision: "
              "Precise | ");
}

// The adverts fail without ever opening, so no visibility signal is due. Each kind reports its
// failure and requests a new advert at once; the rewarded one also names the location it was asked
// to show for.
TEST_F(GoogleMobileAdsTest, FailedDisplaysAreLoggedReportedAndReloaded)
{
    Engine::LogCapture capture;
    Start();
    Strings signals;
    interstitial->OnFailedToDisplaySignal().AddListener([&](AdInfoPtr) { signals.push_back("is failed"); });
    interstitial->OnVisibleChangeSignal().AddListener([&](bool v) { signals.push_back(v ? "is shown" : "is hidden"); });
    rewarded->OnFailedToDisplaySignal().AddListener(
        [&](std::string location, AdInfoPtr) { signals.push_back(location + " failed"); });
    ASSERT_TRUE(interstitial->ShowIfReady(std::nullopt));
    ASSERT_TRUE(rewarded->ShowIfReady("shop", std::nullopt));
    sdk->Journal.clear();
    sdk->Adverts.at(0)->FailToShow({1, "Not ready.", ""});
    sdk->Adverts.at(1)->FailToShow({2, "Gone.", ""});
    EXPECT_EQ(signals, (Strings{"is failed", "shop failed"})) << "the interstitial's visibility is left as it was";
    EXPECT_EQ(sdk->Journal, (Strings{"load interstitial is", "load rewarded rv"}));
    const auto warnings = capture.Warnings();
    ASSERT_EQ(warnings.size(), 2U);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix and
    // leaves the remaining advert details uncompared.
    EXPECT_EQ(warnings[0].rfind("[GoogleMobileInterstitialAds] Interstitial Ad Show Failed 1: Not ready. AdInfo:\n"
                                "AdUnitIdentifier: is#1\n",
                                0),
              0U);
    EXPECT_EQ(warnings[1].rfind("[GoogleMobileRewardedVideoAds] RewVideo 'shop' On Error 2: Gone. AdInfo:\n", 0), 0U);
    EXPECT_TRUE(rewarded->ShowIfReady("daily", std::nullopt)) << "the location is let go";
}

TEST_F(GoogleMobileAdsTest, AnInspectorErrorIsLoggedAndADestroyedKindLetsGoOfItsAdvert)
{
    Engine::LogCapture capture;
    Start();
    network->ShowAdInspector();
    EXPECT_TRUE(capture.Errors().empty());
    sdk->InspectorError = Engine::MobileAdsError{5, "Inspector unavailable.", ""};
    network->ShowAdInspector();
    EXPECT_EQ(capture.Errors(), Strings{"[GoogleMobileAdverts] Failed to show Ad Inspector: Inspector unavailable."});

    const auto held = sdk->Adverts.back();
    bool raised = false;
    rewarded->OnLoadedChangeSignal().AddListener([&](bool) { raised = true; });
    // The listener is in place before the destruction, so a loaded-change signal raised while the
    // kind drops its advert would be caught. The frame that follows lets the destruction take
    // effect.
    Engine::Destroy(rewarded);
    Step();
    EXPECT_TRUE(held->Destroyed());
    EXPECT_EQ(held->Subscribers(), 0U);
    // The handle outlives the component, and calls through it have to answer false.
    EXPECT_FALSE(rewarded->IsLoaded(std::nullopt));
    EXPECT_FALSE(rewarded->ShowIfReady("shop", std::nullopt));
    EXPECT_FALSE(raised);
}

} // namespace
} // namespace Vesk::Adverts::GoogleMobileAds::NetworkTests
