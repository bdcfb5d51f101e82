/*
 * Tests the manager that tries several sources in list order, from loading and registration to
 * shows, signals and crash keys. Two scripted sources and a mock are given to the manager before
 * its load, and their parts then report back through it. Reports may come from a worker thread:
 * the manager queues them and calls its listeners on the main thread at the next frame, so the
 * tests join the worker, step once and then compare what was heard. Shows and hooks write to a
 * shared journal, which is cleared after the load.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/HasRemoveAdsCondition.h"
#include "adverts/core/MockAdverts.h"
#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/testing/AdsManagerFixture.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "core/testing/GameTestSupport.h"
#include "platform/crash/CrashReporting.h"

namespace Vesk::Adverts::ManagerTests
{
namespace
{
using namespace Vesk::Adverts::Testing;
using GameTests::AGame;
using Strings = std::vector<std::string>;

// Evaluated where it is called, so inside a hook or listener it names the thread that runs that
// code and not the one that sent the report.
std::string MainOrWorker() { return AGame::IsMainThread() ? "main" : "worker"; }
std::string CrashKey(const std::string& key) { return Engine::CrashReporting::Key(key); }

/// Records its sound hooks and where they ran.
class RecordingAdsManager : public MultiSourceAdsManager
{
protected:
    void MuteSoundsAndMusic() override { ScriptedJournal().push_back("mute on " + MainOrWorker()); }
    void UnmuteSoundsAndMusic() override { ScriptedJournal().push_back("unmute on " + MainOrWorker()); }
};

class AdsManagerTest : public AdsGameFixture
{
protected:
    // First stands ahead of Second in the list and is the only one with an offer wall. None of
    // these sources is linked to a manager yet, so a test can still change a part before the load.
    void SetUp() override
    {
        AdsGameFixture::SetUp();
        first =
            MakeScriptedSource<ScriptedRewardedVideo, ScriptedInterstitial, ScriptedBanner, ScriptedOfferWall>("First");
        second = MakeScriptedSource<ScriptedRewardedVideo, ScriptedInterstitial, ScriptedBanner>("Second");
        mock = Engine::GameObject::Create("Mock")->AddComponent<MockAdverts>();
    }

    // Releases the fixture's reference to the manager before the base class tears the game down.
    void TearDown() override
    {
        manager.reset();
        AdsGameFixture::TearDown();
    }

    void Load()
    {
        manager = Engine::GameObject::Create("Ads")->AddComponent<RecordingAdsManager>();
        manager->m_Adverts = {first, second};
        manager->m_MockAdverts = mock;
        // Makes sure that the registration seen later comes from this load and not from an earlier
        // manager.
        ASSERT_FALSE(AGame::IsServiceRegistered<IAds>());
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        // Loading writes lines of its own, "First loads" and "Second loads". Clearing them here
        // lets the tests compare only what they cause themselves.
        ScriptedJournal().clear();
    }

    /// Runs `report` on a worker thread, joined before the caller goes on.
    template <class F> static void OnWorker(F report)
    {
        std::thread worker(report);
        // After the join the report has certainly been sent, so a check for an empty list right
        // afterwards shows that it was queued and not that it was late. It also keeps locals
        // captured by reference alive while the thread uses them.
        worker.join();
    }

    Engine::Ptr<ScriptedAdverts> first;
    Engine::Ptr<ScriptedAdverts> second;
    Engine::Ptr<MockAdverts> mock;
    Engine::Ptr<RecordingAdsManager> manager;
};

TEST_F(AdsManagerTest, TheLoadAwaitsTheSelfRemovedMockThenEachSourceInOrderThenRegisters)
{
    // One frame carries out the mock's removal. The pointer stays non-null, but the engine no
    // longer counts the object as alive, and that is the state in which the load receives it.
    Step();
    EXPECT_FALSE(Engine::IsAlive(mock)) << "the mock source removes itself when created";
    // Built by hand and not through Load, because that helper would clear the loading lines
    // compared below.
    manager = Engine::GameObject::Create("Ads")->AddComponent<RecordingAdsManager>();
    manager->m_Adverts = {first, second};
    manager->m_MockAdverts = mock;
    EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(ScriptedJournal(), (Strings{"First loads", "Second loads"}));
    EXPECT_EQ(AGame::Service<IAds>(), std::static_pointer_cast<IAds>(manager));
    EXPECT_EQ(manager->GetFirstAdvert<ScriptedAdverts>(), first);
    Engine::Ptr<MockAdverts> none;
    // The removed mock must not be handed out: the search returns false and leaves the output
    // pointer null.
    EXPECT_FALSE(manager->TryGetAdvertImplementation<MockAdverts>(none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(AdsManagerTest, AWorkerThreadCompletionReachesListenersOnTheMainThreadAtTheNextFrame)
{
    Load();
    Strings heard;
    manager->OnRewardedVideoCompletedSignal().AddListener(
        [&](const std::string& id) { heard.push_back(id + " on " + MainOrWorker()); });
    // Sent from the worker while a listener is already present. Nothing may be heard until the
    // step, or the listener would have run off the main thread.
    OnWorker([&] { first->Part<ScriptedRewardedVideo>()->Completed.Dispatch("shop"); });
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, Strings{"shop on main"});
}

TEST_F(AdsManagerTest, AReportForAnUnreadSignalIsLostAndADeadServiceGivesFreshSignals)
{
    Load();
    // Nobody has asked the manager for these signals yet. One report comes from the main thread
    // and one from a worker, and the step gives the queued one its chance to be delivered before
    // the listeners exist.
    first->Part<ScriptedRewardedVideo>()->Completed.Dispatch("early");
    OnWorker([&] { first->Part<ScriptedInterstitial>()->LoadedChange.Dispatch(true); });
    Step();
    int heard = 0;
    manager->OnRewardedVideoCompletedSignal().AddListener([&](const std::string&) { ++heard; });
    manager->OnInterstitialLoadedSignal().AddListener([&](bool) { ++heard; });
    // A second frame shows that nothing was held back for late listeners.
    Step();
    EXPECT_EQ(heard, 0);

    // The test still holds the manager's pointer, so its accessors can be called after the
    // destruction. They must return signals without the two listeners added above, and the service
    // registration must be gone.
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(AGame::IsServiceRegistered<IAds>());
    EXPECT_FALSE(manager->OnRewardedVideoCompletedSignal().HasListeners());
    EXPECT_FALSE(manager->OnInterstitialLoadedSignal().HasListeners());
}

TEST_F(AdsManagerTest, ARefusingSourceResetsAdInfoAndTheNextShowsTheRewardedVideo)
{
    Load();
    auto refusing = first->Part<ScriptedRewardedVideo>();
    refusing->Starts = false;
    // Only First has advert details, and it refuses. If they were left in the crash key, the
    // report would name First's network while Second's video is on screen; as Second has none, the
    // key must read "None".
    refusing->Info = std::make_shared<ScriptedAdInfo>("unit-1", "NetA");
    second->Part<ScriptedRewardedVideo>()->Starts = true;
    EXPECT_TRUE(manager->ShowRewardedVideoIfReady("shop"));
    EXPECT_EQ(ScriptedJournal(), (Strings{"First refuses shop", "Second shows shop"}));
    EXPECT_EQ(CrashKey("AdInfo"), "None");
    EXPECT_EQ(CrashKey("AdContext"), "RewardedVideo");

    // The same manager now succeeds at First, which shows that an earlier refusal does not exclude
    // a source from later requests.
    refusing->Starts = true;
    EXPECT_TRUE(manager->ShowRewardedVideoIfReady("shop"));
    EXPECT_EQ(CrashKey("AdInfo"), "unit-1:NetA");
}

TEST_F(AdsManagerTest, ClosingResetsTheContextOnTheMainThreadBeforeVisibilityListenersAndCallsTheHooks)
{
    Load();
    Strings seen;
    manager->AdsContextChangedSignal().AddListener([&](AdsContext context) {
        seen.push_back(std::string("context ") + AdsContextName(context) + " on " + MainOrWorker());
    });
    manager->OnRewardedVideoVisibleChangeSignal().AddListener([&](const std::string& id, bool visible) {
        seen.push_back(id + (visible ? " open" : " closed") + " with " + CrashKey("AdContext") + "/" +
                       CrashKey("AdInfo") + " on " + MainOrWorker());
    });
    first->Part<ScriptedRewardedVideo>()->Info = std::make_shared<ScriptedAdInfo>("unit-1", "NetA");
    ASSERT_TRUE(manager->ShowRewardedVideoIfReady("shop"));
    const auto part = first->Part<ScriptedRewardedVideo>();
    OnWorker([&] { part->ReportVisible(true); });
    Step();
    OnWorker([&] { part->ReportVisible(false); });
    // Read before the step, so this change is made on the worker thread itself. A crash in the
    // frame between the closing and its delivery would otherwise be filed under an advert that has
    // already gone.
    EXPECT_EQ(CrashKey("AdContext"), "None") << "the crash keys change at once";
    EXPECT_EQ(CrashKey("AdInfo"), "None");
    Step();
    // The context returns to None before the "closed" listeners run, so a listener that reads it
    // no longer finds the old advert. On opening, both keys still describe the video.
    EXPECT_EQ(seen, (Strings{"context RewardedVideo on main", "shop open with RewardedVideo/unit-1:NetA on main",
                             "context None on main", "shop closed with None/None on main"}));
    EXPECT_EQ(ScriptedJournal(), (Strings{"First shows shop", "mute on main", "unmute on main"}));

    ScriptedJournal().clear();
    // Changed after the load and effective at once, so the setting is read when a report arrives.
    // Both reports are then sent on the main thread, and neither hook may run.
    manager->m_MuteOnRewardedVideo = false;
    part->VisibleChange.Dispatch("shop", true);
    part->VisibleChange.Dispatch("shop", false);
    EXPECT_TRUE(ScriptedJournal().empty());
}

TEST_F(AdsManagerTest, AFailedOrThrowingShowReturnsTheContextToNone)
{
    Load();
    Strings contexts;
    manager->AdsContextChangedSignal().AddListener(
        [&](AdsContext context) { contexts.push_back(AdsContextName(context)); });
    // With both sources refusing, the context has already been entered when the attempt fails, so
    // listeners hear RewardedVideo and then None.
    first->Part<ScriptedRewardedVideo>()->Starts = false;
    second->Part<ScriptedRewardedVideo>()->Starts = false;
    EXPECT_FALSE(manager->ShowRewardedVideoIfReady("shop"));
    EXPECT_EQ(contexts, (Strings{"RewardedVideo", "None"}));

    contexts.clear();
    // The exception has to reach the caller, and the context must still be reset on the way out;
    // otherwise the crash key would stay at Interstitial.
    first->Part<ScriptedInterstitial>()->Throws = true;
    EXPECT_THROW(manager->ShowInterstitialIfReady("menu"), std::runtime_error);
    EXPECT_EQ(contexts, (Strings{"Interstitial", "None"}));
    EXPECT_EQ(CrashKey("AdContext"), "None");
}

TEST_F(AdsManagerTest, TheNoAdvertsRuleStopsInterstitialsButNotRewardedVideosOrHiding)
{
    HasRemoveAdsCondition condition;
    // The condition is created before the load and asked again afterwards, so it looks up the
    // service at each question and takes a missing one as false.
    EXPECT_FALSE(condition.GetValue()) << "no advert service";
    Load();
    manager->SetHasRemoveAds(true);
    EXPECT_TRUE(condition.GetValue());
    Strings contexts;
    manager->AdsContextChangedSignal().AddListener(
        [&](AdsContext context) { contexts.push_back(AdsContextName(context)); });
    EXPECT_FALSE(manager->IsInterstitialReady());
    EXPECT_FALSE(manager->ShowInterstitialIfReady("menu"));
    EXPECT_FALSE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    // Checked before the rewarded video, which does change the context. An empty list means that
    // the refused interstitial and banner were stopped before any context was entered.
    EXPECT_TRUE(contexts.empty());
    EXPECT_TRUE(manager->ShowRewardedVideoIfReady("shop"));
    // Set directly on the part, because the manager refuses to show a banner now. A banner that
    // was already up when the adverts were removed must still be possible to hide.
    first->Part<ScriptedBanner>()->Visible = true;
    manager->HideBanner(BannerPosition::Bottom);
    EXPECT_EQ(ScriptedJournal(), (Strings{"First shows shop", "First hides banner"}));
}

TEST_F(AdsManagerTest, BannerSignalsFollowTheSourcesAndHidingAlwaysAnnouncesBoth)
{
    Load();
    Strings signals;
    manager->OnBannerBeforeVisibilityChangedSignal().AddListener(
        [&](bool visible) { signals.push_back(std::string("before ") + (visible ? "shown" : "hidden")); });
    manager->OnBannerVisibilityChangeSignal().AddListener(
        [&](bool visible) { signals.push_back(visible ? "shown" : "hidden"); });
    // Nothing is visible, yet both signals are sent. The empty journal shows that no source was
    // asked to hide anything.
    manager->HideBanner(BannerPosition::Bottom);
    EXPECT_EQ(signals, (Strings{"before hidden", "hidden"}));
    EXPECT_TRUE(ScriptedJournal().empty()) << "no banner was set to visible";

    signals.clear();
    // First refuses, so the show succeeds through Second. The refusal leaves no trace in the
    // signals: one "before shown" and one "shown", as if a single source had been tried.
    first->Part<ScriptedBanner>()->Starts = false;
    EXPECT_TRUE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    EXPECT_EQ(signals, (Strings{"before shown", "shown"}));
    EXPECT_TRUE(manager->IsBannerSetToVisible());
    EXPECT_TRUE(manager->PreloadBanner(BannerPosition::Top, BannerSize::Small));
}

TEST_F(AdsManagerTest, ADisabledRewardedVideoPartIsSkippedForRewardedVideosOnly)
{
    // Disabled before the load, since that is when parts are linked. Only this part is left out:
    // First still shows the interstitial, while the rewarded video goes to Second.
    first->Part<ScriptedRewardedVideo>()->SetEnabled(false);
    Load();
    EXPECT_TRUE(manager->ShowRewardedVideoIfReady("shop"));
    EXPECT_TRUE(manager->ShowInterstitialIfReady("menu"));
    EXPECT_EQ(ScriptedJournal(), (Strings{"Second shows shop", "First shows menu"}));
    // Reported once before the signal is first read and once with a listener in place; neither may
    // be counted.
    first->Part<ScriptedRewardedVideo>()->Completed.Dispatch("shop");
    int heard = 0;
    manager->OnRewardedVideoCompletedSignal().AddListener([&](const std::string&) { ++heard; });
    first->Part<ScriptedRewardedVideo>()->Completed.Dispatch("shop");
    EXPECT_EQ(heard, 0) << "a part disabled while linking is not linked";
}

TEST_F(AdsManagerTest, QueuedFailureAndCurrencyReportsKeepTheirOwnValuesInOrder)
{
    Load();
    Strings heard;
    manager->OnInterstitialFailedToDisplaySignal().AddListener(
        [&](const AdInfoPtr& info) { heard.push_back("failed " + info->AdUnitIdentifier()); });
    manager->OnOfferWallCurrencyChangeSignal().AddListener([&](const CurrencyUpdates& updates,
                                                               const std::string& wallet) {
        heard.push_back(updates.front().CurrencyID + " " + std::to_string(updates.front().Change) + " in " + wallet);
    });
    const auto interstitial = first->Part<ScriptedInterstitial>();
    const auto wall = first->Part<ScriptedOfferWall>();
    // Two kinds of report alternate within one frame, and a single step must deliver all four in
    // the order they were sent. If only the latest value of a signal were kept, "unit-2" would be
    // heard twice and "unit-1" not at all.
    OnWorker([&] {
        interstitial->Failed.Dispatch(std::make_shared<ScriptedAdInfo>("unit-1", "NetA"));
        // The list is a temporary that is gone before the step delivers it, so the queued report
        // needs its own copy. The text uses Change, the first of the two numbers, which is why the
        // last entry reads "gold 7" and not 9.
        wall->Currency.Dispatch({OfferWallCurrencyUpdate("gems", 5, 5)}, "wallet-1");
        interstitial->Failed.Dispatch(std::make_shared<ScriptedAdInfo>("unit-2", "NetA"));
        wall->Currency.Dispatch({OfferWallCurrencyUpdate("gold", 7, 9)}, "wallet-2");
    });
    Step();
    EXPECT_EQ(heard, (Strings{"failed unit-1", "gems 5 in wallet-1", "failed unit-2", "gold 7 in wallet-2"}));
}

} // namespace
} // namespace Vesk::Adverts::ManagerTests
