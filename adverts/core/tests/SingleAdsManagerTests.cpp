/*
 * Covers the manager that serves a single source, which the fixture's helper assigns and then
 * loads. One test records the order of the two banner visibility signals, the other reads the
 * advert details left in the crash keys and the answers given with no source at all.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/core/SingleAdsManager.h"
#include "adverts/testing/AdsManagerFixture.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "platform/crash/CrashReporting.h"

namespace Vesk::Adverts::SingleManagerTests
{
namespace
{
using namespace Vesk::Adverts::Testing;
using Strings = std::vector<std::string>;

class SingleAdsManagerTest : public AdsManagerFixture<SingleAdsManager>
{
protected:
    // The source has to be assigned first, since loading works on what the manager holds at that
    // moment.
    void Load(const Engine::Ptr<AAdverts>& source)
    {
        manager->m_Adverts = source;
        LoadManager();
    }
};

TEST_F(SingleAdsManagerTest, TheFirstBannerShowSendsNoBeforeSignalAndLaterHidesAlwaysAnnounce)
{
    const auto source = MakeScriptedSource<ScriptedBanner>("Net");
    Load(source);
    Strings signals;
    manager->OnBannerBeforeVisibilityChangedSignal().AddListener(
        [&](bool visible) { signals.push_back(std::string("before ") + (visible ? "shown" : "hidden")); });
    manager->OnBannerVisibilityChangeSignal().AddListener(
        [&](bool visible) { signals.push_back(visible ? "shown" : "hidden"); });
    // Until a banner has been shown once, hiding is silent; after that it announces even when
    // nothing changes.
    manager->HideBanner(BannerPosition::Bottom);
    EXPECT_TRUE(signals.empty()) << "nothing before the first show";

    ASSERT_TRUE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    manager->HideBanner(BannerPosition::Bottom);
    manager->HideBanner(BannerPosition::Bottom);
    ASSERT_TRUE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    // The first show gives only "shown". Each of the two hides gives a "before hidden" and
    // "hidden" pair, although the second finds the banner hidden already, and the second show
    // gives its full pair.
    EXPECT_EQ(signals,
              (Strings{"shown", "before hidden", "hidden", "before hidden", "hidden", "before shown", "shown"}));
}

TEST_F(SingleAdsManagerTest, ARefusedShowKeepsTheAdInfoAndNoSourceAnswersNothing)
{
    const auto source = MakeScriptedSource<ScriptedRewardedVideo>("Net");
    Load(source);
    const auto part = source->Part<ScriptedRewardedVideo>();
    part->Info = std::make_shared<ScriptedAdInfo>("unit-1", "NetA");
    // The part refuses to start but still offers its info, and the crash key keeps "unit-1:NetA"
    // after the refusal. The interstitial request, for which the source has no part, is what puts
    // the key back to "None".
    part->Starts = false;
    EXPECT_FALSE(manager->ShowRewardedVideoIfReady("shop"));
    EXPECT_EQ(Engine::CrashReporting::Key("AdInfo"), "unit-1:NetA");
    EXPECT_FALSE(manager->ShowInterstitialIfReady("menu")) << "the source has no interstitial";
    EXPECT_EQ(Engine::CrashReporting::Key("AdInfo"), "None");

    // Removing the source after the load stands for a manager with nothing to serve: its queries
    // have to answer empty or false without reaching for the source.
    manager->m_Adverts = nullptr;
    EXPECT_TRUE(manager->GetAdverts().empty());
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    EXPECT_FALSE(manager->IsPopupReady());
    EXPECT_FALSE(manager->PreloadBanner(BannerPosition::Top, BannerSize::Small));
}

} // namespace
} // namespace Vesk::Adverts::SingleManagerTests
