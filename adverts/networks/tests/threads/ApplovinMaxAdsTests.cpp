/*
 * Drives the full-screen and banner adapters against a scripted SDK that records each call as text
 * and raises load, display, reward and failure events when told to. The usual path is Start, which
 * initialises the network and lets the adapters send their first loads, then SDK events, then
 * checks on the recorded calls and on the signals raised. Time and frames advance only through
 * Step and StepSeconds, so retry delays and deferred callbacks can be checked exactly. The
 * scripted SDK is installed globally and has to be in place before the components are made.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/consent/ConsentManager.h"
#include "adverts/core/SingleAdsManager.h"
#include "adverts/networks/ApplovinMaxAds.h"
#include "adverts/networks/ApplovinMaxBannerAds.h"
#include "adverts/networks/ApplovinShowCMPButton.h"
#include "core/testing/GameTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedMediationSdk.h"
#include "platform/ui/Button.h"

namespace Vesk::Adverts::ApplovinMaxAds::NetworkTests
{
namespace
{
using Engine::MediationAdKind;
using Engine::Testing::ScriptedMediationSdk;
using Strings = std::vector<std::string>;

// Short names for the tables below, where the kind also selects the adapter and the ad unit.
constexpr auto Rewarded = MediationAdKind::Rewarded;
constexpr auto Interstitial = MediationAdKind::Interstitial;
constexpr auto AppOpen = MediationAdKind::AppOpen;
constexpr auto Banner = MediationAdKind::Banner;

// Sets up one network with its three full-screen adapters on a single object. Nothing is
// initialised yet, so a test can still change switches before it calls Start.
class ApplovinMaxTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        sdk = std::make_shared<ScriptedMediationSdk>();
        // Installed before any component exists, so none of them can meet another SDK.
        Engine::MediationSdk::SetCurrent(sdk);
        object = Engine::GameObject::Create("Max");
        network = object->AddComponent<ApplovinMaxAdverts>();
        network->m_SDKKey = "key";
        appOpen = object->AddComponent<ApplovinMaxAppOpenAds>();
        interstitial = object->AddComponent<ApplovinMaxInterstitialAds>();
        rewarded = object->AddComponent<ApplovinMaxRewardedVideoAds>();
        // Each adapter has its own unit id, which makes the recorded calls tell them apart; Unit
        // has to return the same ids.
        appOpen->m_AndroidIdObsolete = "ao";
        interstitial->m_AndroidIdObsolete = "is";
        rewarded->m_AndroidIdObsolete = "rv";
    }

    void TearDown() override
    {
        object.reset();
        network.reset();
        appOpen.reset();
        interstitial.reset();
        rewarded.reset();
        GameFixture::TearDown();
        // Cleared only after the base tear-down, so adapters that unsubscribe while the game goes
        // down still find the SDK.
        Engine::MediationSdk::SetCurrent(nullptr);
    }

    /// Starts the network and its adapters, then forgets the calls so far.
    void Start()
    {
        // Initialize only sends the request; the adapters load once the SDK has answered. Clearing
        // the calls does not end those loads: they stay outstanding, and several tests rely on
        // that.
        network->Initialize();
        sdk->FinishInitialization();
        sdk->Calls.clear();
    }

    int Count(const std::string& call) const
    {
        // Counts exact matches of the whole text, including the unit id, so "load rewarded rv"
        // does not count loads of other kinds.
        return static_cast<int>(std::count(sdk->Calls.begin(), sdk->Calls.end(), call));
    }

    ApplovinMaxFullScreenAds& Adapter(MediationAdKind kind) const
    {
        if (kind == Rewarded)
            return *rewarded;
        if (kind == Interstitial)
            return *interstitial;
        // Every kind other than rewarded and interstitial ends here, so this must not be used for
        // the banner.
        return *appOpen;
    }

    static std::string Unit(MediationAdKind kind)
    {
        return kind == Rewarded ? "rv" : kind == Interstitial ? "is" : "ao";
    }

    // Builds the text the scripted SDK records, for example "load rewarded rv".
    static std::string LoadCall(MediationAdKind kind)
    {
        return "load " + ScriptedMediationSdk::Name(kind) + " " + Unit(kind);
    }

    std::shared_ptr<ScriptedMediationSdk> sdk;
    Engine::Ptr<Engine::GameObject> object;
    Engine::Ptr<ApplovinMaxAdverts> network;
    Engine::Ptr<ApplovinMaxAppOpenAds> appOpen;
    Engine::Ptr<ApplovinMaxInterstitialAds> interstitial;
    Engine::Ptr<ApplovinMaxRewardedVideoAds> rewarded;
};

// Warning holds the message up to the number of seconds; the test adds the delay and the error.
struct BackOffCase
{
    MediationAdKind Kind;
    std::string Warning;
};

// Runs the same back-off check for each full-screen kind.
class ApplovinMaxBackOffTest : public ApplovinMaxTest, public ::testing::WithParamInterface<BackOffCase>
{
};

TEST_P(ApplovinMaxBackOffTest, FailedLoadsRetryAfterDoublingDelaysUpTo64SecondsAndASuccessResets)
{
    const auto& param = GetParam();
    Engine::LogCapture capture;
    Start();
    const std::string load = LoadCall(param.Kind);
    // Forgets earlier calls first, so the counts that follow see only the retry this failure leads
    // to.
    auto fail = [&] {
        sdk->Calls.clear();
        sdk->FailLoad(param.Kind, Unit(param.Kind), {"NoFill", "no fill"});
    };
    // The delay doubles from 2 with every failure in a row and stops at 64; the second 64 shows
    // the cap. Each round fails the load that the retry of the round before has sent.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64})
    {
        capture.Sink().Clear();
        fail();
        // The messages differ by kind: the rewarded one has a single space before "Error", the
        // other two have two.
        EXPECT_EQ(capture.Warnings(), Strings{param.Warning + std::to_string(delay) + " seconds." +
                                              (param.Kind == Rewarded ? " " : "  ") + "Error: NoFill: no fill"});
        // Brackets the due time. For a delay of 2 there must be no load after 1.9 seconds and
        // exactly one after 2.1.
        StepSeconds(delay - 0.1);
        EXPECT_EQ(Count(load), 0) << "before the " << delay << " s back-off";
        StepSeconds(0.2);
        EXPECT_EQ(Count(load), 1) << "after the " << delay << " s back-off";
    }
    // A successful load sets the attempt count back to zero, so the next failure waits 2 seconds
    // again and not 64.
    sdk->Load(param.Kind, Unit(param.Kind));
    EXPECT_EQ(Adapter(param.Kind).RetryAttempt(), 0);
    capture.Sink().Clear();
    fail();
    EXPECT_NE(capture.Warnings().at(0).find("retry in 2 seconds"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ApplovinMaxBackOffTest,
    ::testing::Values(BackOffCase{Rewarded, "[ApplovinMaxRewardedVideoAds] Video load failed, will retry in "},
                      BackOffCase{Interstitial,
                                  "[ApplovinMaxInterstitialAds] Interstitial load failed, will retry in "},
                      BackOffCase{AppOpen, "[ApplovinMaxAppOpenAds] AppOpenAd load failed, will retry in "}));

// A manual load takes the place of the waiting retry, so the same advert is not requested twice.
TEST_F(ApplovinMaxTest, ALoadDuringAPendingRetryLoadsAtOnceAndCancelsTheRetry)
{
    Start();
    sdk->FailLoad(Rewarded, "rv", {"NoFill", "x"});
    ASSERT_TRUE(rewarded->RetryPending());
    sdk->Calls.clear();
    rewarded->Load(std::nullopt);
    EXPECT_EQ(sdk->Calls, Strings{"load rewarded rv"});
    EXPECT_FALSE(rewarded->RetryPending());
    // The first retry would be due after 2 seconds; stepping 3 passes that moment, and the count
    // must still be one.
    StepSeconds(3.0);
    EXPECT_EQ(Count("load rewarded rv"), 1);
}

// With the switch off neither adapter plans a retry. A refused show still sends a load for the app
// open advert but not for the interstitial.
TEST_F(ApplovinMaxTest, TheFailedShowSwitchStopsRetriesAndOnlyTheInterstitialsShowLoad)
{
    interstitial->m_TryLoadOnFailedShowRequest = false;
    appOpen->m_TryLoadOnFailedShowRequest = false;
    // Reload protection is turned off so that it cannot be the reason why a load is missing from
    // the calls.
    interstitial->m_ReloadProtection = false;
    appOpen->m_ReloadProtection = false;
    Start();
    sdk->FailLoad(Interstitial, "is", {"NoFill", "x"});
    sdk->FailLoad(AppOpen, "ao", {"NoFill", "x"});
    EXPECT_FALSE(interstitial->RetryPending());
    EXPECT_FALSE(appOpen->RetryPending());
    EXPECT_FALSE(interstitial->ShowIfReady(std::nullopt));
    EXPECT_FALSE(appOpen->ShowIfReady(std::nullopt));
    EXPECT_EQ(sdk->Calls, Strings{"load app open ao"});
}

// Relies on the loads that Start sent and the SDK has not answered. The protected adapters drop
// the second request without a warning, while the rewarded one sends it again.
TEST_F(ApplovinMaxTest, ReloadProtectionIgnoresASecondLoadWhileOneIsOutstanding)
{
    Engine::LogCapture capture;
    Start();
    interstitial->Load(std::nullopt);
    appOpen->Load(std::nullopt);
    EXPECT_TRUE(sdk->Calls.empty()) << "the start's loads are still outstanding";
    EXPECT_TRUE(capture.Warnings().empty());
    rewarded->Load(std::nullopt);
    EXPECT_EQ(sdk->Calls, Strings{"load rewarded rv"}) << "the rewarded adapter has no reload protection";
}

// The location given to the show is remembered and passed along with each signal until the advert
// is hidden.
TEST_F(ApplovinMaxTest, ARewardedShowWithinTheConfirmationWaitIsRefusedAndSignalsCarryTheLocation)
{
    Start();
    Strings signals;
    rewarded->OnVisibleChangeSignal().AddListener(
        [&](std::string location, bool visible) { signals.push_back(location + (visible ? " shown" : " hidden")); });
    rewarded->OnWatchCompletedSignal().AddListener(
        [&](std::string location) { signals.push_back(location + " done"); });
    sdk->Load(Rewarded, "rv");
    ASSERT_TRUE(rewarded->ShowIfReady("shop", std::nullopt));
    EXPECT_TRUE(signals.empty()) << "visibility waits for the display";
    sdk->Display(Rewarded, "rv");
    sdk->Reward("rv");
    sdk->Hide(Rewarded, "rv");
    EXPECT_EQ(signals, (Strings{"shop shown", "shop done", "shop hidden"}));
    // A new advert is loaded, so the refusal below comes from the wait after the last show and not
    // from a missing advert.
    sdk->Load(Rewarded, "rv");
    sdk->Calls.clear();
    EXPECT_FALSE(rewarded->ShowIfReady("daily", std::nullopt));
    // The retry switch is on by default, yet this refusal must not request anything, since an
    // advert is already there.
    EXPECT_TRUE(sdk->Calls.empty()) << "no second advert is loaded";
    // Enough to get past the wait; the same call then succeeds.
    StepSeconds(0.3);
    EXPECT_TRUE(rewarded->ShowIfReady("daily", std::nullopt));
}

// The interstitial announces itself twice, at the show call and again at the SDK's display event.
// The app open advert signals only at display, although IsVisible is already true after the show
// call, so its listeners and its state differ for a while.
TEST_F(ApplovinMaxTest, TheInterstitialIsVisibleAtOnceAndAtDisplayTheAppOpenAtDisplayOnly)
{
    Start();
    Strings signals;
    interstitial->OnVisibleChangeSignal().AddListener([&](bool v) { signals.push_back(v ? "is shown" : "is hidden"); });
    appOpen->OnVisibleChangeSignal().AddListener([&](bool v) { signals.push_back(v ? "ao shown" : "ao hidden"); });
    sdk->Load(Interstitial, "is");
    sdk->Load(AppOpen, "ao");
    ASSERT_TRUE(interstitial->ShowIfReady(std::nullopt));
    ASSERT_TRUE(appOpen->ShowIfReady(std::nullopt));
    EXPECT_TRUE(appOpen->IsVisible());
    EXPECT_EQ(signals, Strings{"is shown"});
    sdk->Display(Interstitial, "is");
    sdk->Display(AppOpen, "ao");
    EXPECT_EQ(signals, (Strings{"is shown", "is shown", "ao shown"}));
}

// Listeners may touch scene objects, so callbacks from an SDK thread are held back and delivered,
// in their order, during the main thread's frames.
TEST_F(ApplovinMaxTest, WorkerThreadCallbacksReachListenersOnTheMainThreadInOrderWithRevenue)
{
    Start();
    // Set after Start, so only the events raised by this test come from another thread.
    sdk->OnWorkerThread = true;
    const auto mainThread = std::this_thread::get_id();
    Strings signals;
    // Collects over all listeners: one call on a wrong thread is enough to keep it true.
    bool offMain = false;
    rewarded->OnLoadedChangeSignal().AddListener([&](bool loaded) {
        offMain |= std::this_thread::get_id() != mainThread;
        signals.push_back(loaded ? "loaded" : "not loaded");
    });
    rewarded->OnVisibleChangeSignal().AddListener([&](std::string, bool visible) {
        offMain |= std::this_thread::get_id() != mainThread;
        signals.push_back(visible ? "shown" : "hidden");
    });
    AdInfoPtr paid;
    rewarded->OnRevenuePayedSignal().AddListener([&](AdInfoPtr info) {
        offMain |= std::this_thread::get_id() != mainThread;
        paid = info;
        signals.push_back("paid");
    });
    sdk->Load(Rewarded, "rv");
    EXPECT_TRUE(signals.empty()) << "nothing before the main thread's next frame";
    // Gives the held-back load event its frames; without them the show below would find nothing
    // loaded.
    Step(2);
    ASSERT_TRUE(rewarded->ShowIfReady("shop", std::nullopt));
    sdk->Display(Rewarded, "rv");
    sdk->PayRevenue(Rewarded, "rv", 0.0125, "exact");
    Step(2);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(signals, (Strings{"loaded", "shown", "paid"}));
    // The revenue details are read after the event, so the info must outlive the callback that
    // delivered it.
    ASSERT_NE(paid, nullptr);
    EXPECT_DOUBLE_EQ(paid->Revenue(), 0.0125);
    EXPECT_EQ(paid->RevenuePrecision(), "exact");
    EXPECT_EQ(paid->AdUnitIdentifier(), "rv");
}

// A load without the start switch does not initialise the network by itself. It stays pending and
// reports this once, then goes on when another caller initialises.
TEST_F(ApplovinMaxTest, WithoutInitializeOnLoadTheStartWaitsForSomebodyToInitialiseAndSaysSo)
{
    Engine::LogCapture capture;
    auto load = network->Load(nullptr);
    // Goes half a second past the limit so that the message is certainly due.
    StepSeconds(ApplovinMaxAdverts::StartWarningSeconds + 0.5);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_EQ(capture.Errors(),
              Strings{"[ApplovinMaxAdverts] The network is not initialised yet; the advert start waits"});
    EXPECT_EQ(Count("initialize"), 0);

    network->Initialize();
    sdk->FinishInitialization();
    EXPECT_EQ(sdk->SdkKey, "key");
    // No adapter loads before the SDK has answered, so "initialize" comes first and the three
    // loads follow.
    EXPECT_EQ(sdk->Calls, (Strings{"initialize", "load app open ao", "load interstitial is", "load rewarded rv"}));
    Step(2);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
}

// Covers both orders: a network that its own load has already started, and one that the consent
// component has to start.
TEST_F(ApplovinMaxTest, TheConsentStartUpPassesTheFlagFirstAndNeverStartsTheNetworkTwice)
{
    Vesk::Consent::ConsentManager::SetPersonalizedAdsConsentReceived(true);
    network->m_InitializeOnLoad = true;
    auto load = network->Load(nullptr);
    object->AddComponent<ApplovinMaxInitializeWithConsent>();
    Step(2);
    // Only the flag is passed on here. A second "initialize" would show that the component did not
    // notice the start already under way.
    EXPECT_EQ(sdk->Calls, (Strings{"initialize", "consent"})) << "the load started it, the SDK has not answered";
    Vesk::Consent::ConsentManager::SetPersonalizedAdsConsentReceived(false);

    // A second network that nobody has started. The component must give the SDK the consent flag
    // before it initialises, so the flag already holds when the SDK starts.
    const auto other = Engine::GameObject::Create("Other Max");
    other->AddComponent<ApplovinMaxAdverts>();
    sdk->Calls.clear();
    other->AddComponent<ApplovinMaxInitializeWithConsent>();
    Step(2);
    EXPECT_EQ(sdk->Calls, (Strings{"no consent", "initialize"}));
}

// An adapter has to unsubscribe when it is destroyed, otherwise the SDK would go on calling it.
TEST_F(ApplovinMaxTest, ADestroyedAdapterLeavesTheSdkAndIsNotLoaded)
{
    Start();
    sdk->Load(Rewarded, "rv");
    ASSERT_TRUE(rewarded->IsLoaded(std::nullopt));
    Engine::Destroy(rewarded);
    // Destroy takes effect with the frame, not at the call. The fixture's pointer keeps the object
    // itself alive, so IsLoaded can still be asked afterwards.
    Step();
    EXPECT_EQ(sdk->Subscribers(Rewarded), 0U);
    EXPECT_FALSE(rewarded->IsLoaded(std::nullopt));
}

// Adds a banner to the full-screen set-up. It is kept out of the base fixture so that the call
// lists there hold no banner calls.
class ApplovinMaxBannerTest : public ApplovinMaxTest
{
protected:
    void SetUp() override
    {
        ApplovinMaxTest::SetUp();
        banner = object->AddComponent<ApplovinMaxBannerAds>();
        banner->m_AndroidIdObsolete = "bn";
    }

    void TearDown() override
    {
        // Released before the base tear-down, like the other component pointers.
        banner.reset();
        ApplovinMaxTest::TearDown();
    }

    Engine::Ptr<ApplovinMaxBannerAds> banner;
};

// The banner is added last but created second, after the app open load, so the order comes from
// the network and not from the order of the components.
TEST_F(ApplovinMaxBannerTest, TheNetworkStartsItsKindsInOrderAndTheBannerIsCreatedWithItsSwitches)
{
    // The switches are set before the start because the banner is created with them as soon as the
    // SDK has answered.
    banner->m_AdaptiveBanners = false;
    banner->m_AutoRefresh = false;
    banner->m_BackgroundColor = Engine::Color(0.25f, 0.5f, 0.75f, 1.0f);
    network->Initialize();
    sdk->FinishInitialization();
    EXPECT_EQ(sdk->Calls, (Strings{"initialize", "load app open ao", "create banner bn bottom centre",
                                   "banner extra bn adaptive_banner=false", "stop refresh bn", "load interstitial is",
                                   "load rewarded rv"}));
    EXPECT_EQ(sdk->BannerBackground, Engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    // A number that is no banner position throws instead of falling back to some default place.
    EXPECT_THROW(ApplovinMaxBannerAds::ToAMaxPosition(static_cast<BannerPosition>(9)),
                 Engine::ArgumentOutOfRangeException);
}

// What the game wants and what the SDK has loaded are tracked separately: a show or hide counts
// even while there is no advert, and is announced only when the wish changes.
TEST_F(ApplovinMaxBannerTest, WantedIsAnnouncedOnceAndAnUnwantedLoadedBannerIsHiddenAtOnceAndFiveFramesLater)
{
    Start();
    std::vector<bool> wanted;
    banner->OnSetToVisibleChangeSignal().AddListener([&](bool visible) { wanted.push_back(visible); });
    EXPECT_TRUE(banner->ShowIfReady(BannerPosition::Bottom, BannerSize::Normal)) << "true with nothing loaded";
    EXPECT_TRUE(banner->ShowIfReady(BannerPosition::Bottom, BannerSize::Normal));
    EXPECT_EQ(wanted, std::vector<bool>{true});
    EXPECT_TRUE(sdk->Calls.empty()) << "nothing to show yet";
    banner->Hide(BannerPosition::Bottom);
    banner->Hide(BannerPosition::Bottom);
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));

    // The load event now comes from another thread, so it is handled in the frame stepped below
    // and not inside the Load call.
    sdk->OnWorkerThread = true;
    ASSERT_TRUE(banner->Load(BannerPosition::Bottom, BannerSize::Normal));
    sdk->Load(Banner, "bn");
    Step();
    EXPECT_EQ(Count("hide banner bn"), 1) << "hidden at once";
    EXPECT_FALSE(sdk->BannerOnScreen("bn"));
    sdk->ShowBanner("bn"); // the SDK puts it up again by itself
    // The hide delay is five frames. Four more frames leave the count at one and the fifth brings
    // the second hide, which takes down a banner the SDK has put up again.
    Step(ApplovinMaxBannerAds::FIRST_LOAD_HIDE_DELAY_FRAMES - 1);
    EXPECT_EQ(Count("hide banner bn"), 1);
    Step();
    EXPECT_EQ(Count("hide banner bn"), 2) << "and again five frames after the load";
    EXPECT_FALSE(sdk->BannerOnScreen("bn"));

    sdk->Calls.clear();
    // The wish is already "hidden", so nothing is announced, but the call still goes to the SDK in
    // case the banner is on screen.
    banner->Hide(BannerPosition::Bottom);
    EXPECT_EQ(sdk->Calls, Strings{"hide banner bn"}) << "an unwanted banner is still hidden";
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
    ASSERT_TRUE(banner->ShowIfReady(BannerPosition::Bottom, BannerSize::Normal));
    EXPECT_TRUE(sdk->BannerOnScreen("bn"));
    // Steps through the same number of frames again to show that no delayed hide removes a banner
    // that is wanted by now.
    Step(ApplovinMaxBannerAds::FIRST_LOAD_HIDE_DELAY_FRAMES);
    EXPECT_TRUE(sdk->BannerOnScreen("bn")) << "a wanted banner stays up";
}

// The rows run in order on one banner, so each depends on the position and load state left by the
// one before.
TEST_F(ApplovinMaxBannerTest, PreloadMovesTheBannerOnlyForTopAndLoadsOncePerBanner)
{
    Engine::LogCapture capture;
    Start();
    struct Case
    {
        BannerPosition Position;
        Strings Calls;
    };
    // The first Top moves the banner and loads it. The second finds it already there with its load
    // outstanding and does nothing. Bottom moves it back without a new load, and the remaining
    // positions cause no call at all.
    const Case cases[] = {
        {BannerPosition::Top, {"move banner bn top centre", "stop refresh bn", "load banner bn"}},
        {BannerPosition::Top, {}},
        {BannerPosition::Bottom, {"move banner bn bottom centre"}},
        {BannerPosition::TopLeft, {}},
        {BannerPosition::TopRight, {}},
        {BannerPosition::Center, {}},
    };
    for (const auto& c : cases)
    {
        sdk->Calls.clear();
        banner->Preload(c.Position, BannerSize::Normal);
        EXPECT_EQ(sdk->Calls, c.Calls) << static_cast<int>(c.Position);
    }
    // Load returns false both while a request is outstanding and once a banner is loaded, and
    // sends nothing in either case.
    EXPECT_FALSE(banner->Load(BannerPosition::Bottom, BannerSize::Normal)) << "one is outstanding";
    sdk->Load(Banner, "bn");
    sdk->Calls.clear();
    EXPECT_FALSE(banner->Load(BannerPosition::Bottom, BannerSize::Normal)) << "one is loaded";
    EXPECT_TRUE(sdk->Calls.empty());

    // Destroying the banner also clears its loaded state, so the next Load is accepted again.
    banner->DestroyBanner();
    EXPECT_FALSE(banner->IsLoaded(BannerPosition::Bottom, BannerSize::Normal));
    ASSERT_TRUE(banner->Load(BannerPosition::Bottom, BannerSize::Normal));
    // A failed banner load only logs the error and frees the adapter, so the caller may ask again
    // at once.
    sdk->FailLoad(Banner, "bn", {"NoFill", "no fill"});
    EXPECT_EQ(capture.Warnings(),
              Strings{"[ApplovinMaxBannerAds] FailedToReceiveAd NoFill event received with message: no fill"});
    EXPECT_TRUE(banner->Load(BannerPosition::Bottom, BannerSize::Normal)) << "a failed load leaves it ready";
}

// The button looks for the network at the moment it is pressed, so each stage of the set-up can be
// tried with the same button.
TEST_F(ApplovinMaxTest, TheConsentButtonReopensTheConsentFlowOfTheServicesNetworkOnly)
{
    const auto buttonObject = Engine::GameObject::Create("Consent Button");
    const auto button = buttonObject->AddComponent<Engine::Button>();
    const auto cmp = buttonObject->AddComponent<ApplovinShowCMPButton>();
    button->Press();
    EXPECT_EQ(Count("cmp flow"), 0) << "no advert service";

    Start();
    // The service now exists but has no network assigned; a press must cope with that too.
    const auto manager = Engine::GameObject::Create("Ads")->AddComponent<SingleAdsManager>();
    ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    button->Press();
    EXPECT_EQ(Count("cmp flow"), 0) << "no source of this network";

    // Assigned after the manager has loaded, and still found by the next press.
    manager->m_Adverts = network;
    button->Press();
    EXPECT_EQ(Count("cmp flow"), 1);
    // Disabling the component must detach it from the button, which itself stays enabled and can
    // still be pressed.
    cmp->SetEnabled(false);
    button->Press();
    EXPECT_EQ(Count("cmp flow"), 1) << "a disabled button component no longer listens";
}

} // namespace
} // namespace Vesk::Adverts::ApplovinMaxAds::NetworkTests
