/*
 * Exercises an adverts manager that holds its sources in three tiers: first priority, a middle
 * round robin and back fill. The fixture fills the tiers with scripted sources whose parts write
 * to a shared journal, and the tests change which parts are loaded, ask the manager for a show and
 * compare the journal line by line. Tiers have to be filled before the load. Two tests leave out
 * the fixture's load helper, one to have no offer wall and one to see a load fail.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/PriorityAdsManager.h"
#include "adverts/testing/AdsManagerFixture.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "core/testing/GameTestSupport.h"
#include "platform/crash/CrashReporting.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Adverts::PriorityManagerTests
{
namespace
{
using namespace Vesk::Adverts::Testing;
using Strings = std::vector<std::string>;

class PriorityAdsManagerTest : public AdsManagerFixture<PriorityAdsManager>
{
protected:
    // Leaves the manager filled but not loaded, so a test can still change the tiers. The order of
    // a search is T1, then M1 to M3, then B1.
    void SetUp() override
    {
        AdsManagerFixture::SetUp();
        for (const char* name : {"T1"})
            manager->m_FirstPriority.push_back(Source(name));
        for (const char* name : {"M1", "M2", "M3"})
            manager->m_MiddleRoundRobin.push_back(Source(name));
        for (const char* name : {"B1"})
            manager->m_BackFill.push_back(Source(name));
    }

    // Interstitial and banner start unloaded so that a test decides which tier can answer. The
    // rewarded video keeps its default, with which T1 shows at the first request.
    static Engine::Ptr<ScriptedAdverts> Source(const std::string& name)
    {
        auto source = MakeScriptedSource<ScriptedInterstitial, ScriptedRewardedVideo, ScriptedBanner>(name);
        source->Part<ScriptedInterstitial>()->Loaded = false;
        source->Part<ScriptedBanner>()->Loaded = false;
        return source;
    }

    // The offer wall is set only here, before loading; a test that does not call this helper has a
    // manager without one.
    void Load()
    {
        manager->m_AdvertsWithOfferWall = MakeScriptedSource<ScriptedOfferWall>("Wall");
        LoadManager();
    }

    // The cast is unchecked: the tier entry at this index must exist and be a scripted source,
    // which holds for the entries added in SetUp.
    template <class P> Engine::Ptr<P> PartOf(const AdvertsList& tier, size_t index)
    {
        return std::static_pointer_cast<ScriptedAdverts>(tier[index])->Part<P>();
    }
};

TEST_F(PriorityAdsManagerTest, TiersAreSearchedInOrderAndEveryTierHearsOfAShow)
{
    Load();
    // One first, three middle and one back fill source make five; the offer wall source is not
    // counted.
    EXPECT_EQ(manager->GetAdverts().size(), 5u);

    // With B1 as the only loaded interstitial, the search has to pass through both higher tiers
    // before it succeeds.
    PartOf<ScriptedInterstitial>(manager->m_BackFill, 0)->Loaded = true;
    EXPECT_TRUE(manager->IsInterstitialReady());
    EXPECT_TRUE(manager->ShowInterstitialIfReady("menu"));
    // B1 is still loaded, yet M2 is chosen because the middle tier comes first. M1 is passed over
    // as unloaded, and M3, though loaded, comes after M2.
    PartOf<ScriptedInterstitial>(manager->m_MiddleRoundRobin, 1)->Loaded = true;
    PartOf<ScriptedInterstitial>(manager->m_MiddleRoundRobin, 2)->Loaded = true;
    EXPECT_TRUE(manager->ShowInterstitialIfReady("menu"));
    // Each show gives one "shows" line followed by five "notified" lines in tier order, the
    // showing source included. The location "menu" reaches the notifications, while the
    // interstitial part itself records no location.
    EXPECT_EQ(ScriptedJournal(),
              (Strings{"B1 shows <none>", "T1 notified menu", "M1 notified menu", "M2 notified menu",
                       "M3 notified menu", "B1 notified menu", "M2 shows <none>", "T1 notified menu",
                       "M1 notified menu", "M2 notified menu", "M3 notified menu", "B1 notified menu"}));

    ScriptedJournal().clear();
    EXPECT_TRUE(manager->ShowRewardedVideoIfReady("shop"));
    EXPECT_EQ(ScriptedJournal(), (Strings{"T1 shows shop", "T1 notified shop", "M1 notified shop", "M2 notified shop",
                                          "M3 notified shop", "B1 notified shop"}));
}

TEST_F(PriorityAdsManagerTest, TheFirstChosenBannerStaysAndOnlySetToVisibleIsSignalled)
{
    Load();
    Strings signals;
    manager->OnBannerSetToVisibleChangeSignal().AddListener(
        [&](bool visible) { signals.push_back(visible ? "set" : "unset"); });
    // Only M1 can show at first. T1 becomes loaded before the second show and ranks higher, but
    // the journal still names M1, so the choice is made once and kept after a hide.
    PartOf<ScriptedBanner>(manager->m_MiddleRoundRobin, 0)->Loaded = true;
    EXPECT_TRUE(manager->ShowBannerIfReady(BannerPosition::Top, BannerSize::Normal));
    PartOf<ScriptedBanner>(manager->m_FirstPriority, 0)->Loaded = true;
    manager->HideBanner(BannerPosition::Top);
    EXPECT_TRUE(manager->ShowBannerIfReady(BannerPosition::Top, BannerSize::Normal));
    EXPECT_EQ(ScriptedJournal(), (Strings{"M1 shows banner", "M1 hides banner", "M1 shows banner"}));
    EXPECT_EQ(signals, (Strings{"set", "unset", "set"}));
}

TEST_F(PriorityAdsManagerTest, MissingOfferWallFailsTheCurrencyPromiseAndUnsupportedShowsResetTheContext)
{
    // The missing wall comes back as a faulted promise, not as an exception from the call.
    // Rethrowing the stored exception is how its type and message are reached; another type would
    // leave this catch and fail the test.
    const auto update = manager->GetOfferWallCurrencyUpdate();
    ASSERT_TRUE(update.IsFaulted());
    try
    {
        std::rethrow_exception(update.GetException());
    }
    catch (const Engine::Exception& error)
    {
        EXPECT_EQ(error.Message(), "OfferWall not available");
    }

    Strings contexts;
    // The context is entered before the unsupported show throws, so both changes must be heard.
    // Without the reset, the crash key would go on naming an advert that never opened.
    manager->AdsContextChangedSignal().AddListener(
        [&](AdsContext context) { contexts.push_back(AdsContextName(context)); });
    EXPECT_THROW(manager->ShowRewardedInterstitialIfReady("shop"), Engine::NotImplementedException);
    EXPECT_EQ(contexts, (Strings{"RewardedInterstitial", "None"}));
    EXPECT_EQ(Engine::CrashReporting::Key("AdContext"), "None");
    EXPECT_THROW(static_cast<void>(manager->IsRewardedVideoVisible()), Engine::NotImplementedException);
    EXPECT_THROW(static_cast<void>(manager->ShowMockAds()), Engine::NotImplementedException);
}

TEST_F(PriorityAdsManagerTest, AMissingSourceEndsTheLoadWithAnError)
{
    // The null entry sits in the last tier, behind usable sources. The load must still end
    // faulted, and the manager must not be registered as the advert service.
    manager->m_BackFill.push_back(nullptr);
    EXPECT_TRUE(manager->Load(nullptr).IsFaulted());
    EXPECT_FALSE(GameTests::AGame::IsServiceRegistered<IAds>());
}

} // namespace
} // namespace Vesk::Adverts::PriorityManagerTests
