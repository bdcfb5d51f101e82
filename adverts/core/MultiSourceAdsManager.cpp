/*
 * Forwards each request to a list of advert sources, where list position is the priority.
 * Readiness, visibility and show calls walk the list, skip dead sources and those without a part
 * of the wanted kind, and stop at the first that answers true. Preloading, hiding, destroying and
 * the currency update instead go through the whole list. Loading connects the sources' signals
 * before it starts loading them, one after another.
 */
#include "adverts/core/MultiSourceAdsManager.h"

namespace Vesk::Adverts
{

namespace
{
// These selectors fetch one kind of part from a source; a null result means the source lacks that
// kind, and AnyPart moves on.
const auto kMultiBanner = [](AAdverts& s) { return s.Banner(); };
const auto kMultiPopup = [](AAdverts& s) { return s.Popup(); };
const auto kMultiInterstitial = [](AAdverts& s) { return s.Interstitial(); };
const auto kMultiRewardedVideo = [](AAdverts& s) { return s.RewardedVideo(); };
const auto kMultiRewardedInterstitial = [](AAdverts& s) { return s.RewardedInterstitial(); };
const auto kMultiOfferWall = [](AAdverts& s) { return s.OfferWall(); };
const auto kMultiAppOpen = [](AAdverts& s) { return s.AppOpen(); };
// Generic, so one lambda serves several part types. Offer walls and banners need their own tests
// because their IsLoaded takes different arguments.
const auto kMultiLoaded = [](auto& part) { return part.IsLoaded(std::nullopt); };
const auto kMultiVisible = [](auto& part) { return part.IsVisible(); };
} // namespace

bool MultiSourceAdsManager::IsPopupReady() { return AnyPart(kMultiPopup, kMultiLoaded); }
bool MultiSourceAdsManager::IsLiveInterstitialReady() { return AnyPart(kMultiInterstitial, kMultiLoaded); }
bool MultiSourceAdsManager::IsLiveRewardedInterstitialReady()
{
    return AnyPart(kMultiRewardedInterstitial, kMultiLoaded);
}
bool MultiSourceAdsManager::IsLiveRewardedVideoReady() { return AnyPart(kMultiRewardedVideo, kMultiLoaded); }
bool MultiSourceAdsManager::IsLiveOfferWallReady()
{
    return AnyPart(kMultiOfferWall, [](IOfferWallAds& part) { return part.IsLoaded(); });
}
bool MultiSourceAdsManager::IsLiveAppOpenReady() { return AnyPart(kMultiAppOpen, kMultiLoaded); }
bool MultiSourceAdsManager::IsLiveBannerReady(BannerPosition position, BannerSize size)
{
    return AnyPart(kMultiBanner, [&](IBannerAds& part) { return part.IsLoaded(position, size); });
}
bool MultiSourceAdsManager::IsLiveAppOpenVisible() { return AnyPart(kMultiAppOpen, kMultiVisible); }
bool MultiSourceAdsManager::IsLiveInterstitialVisible() { return AnyPart(kMultiInterstitial, kMultiVisible); }
bool MultiSourceAdsManager::IsLiveRewardedInterstitialVisible()
{
    return AnyPart(kMultiRewardedInterstitial, kMultiVisible);
}
bool MultiSourceAdsManager::IsLiveRewardedVideoVisible() { return AnyPart(kMultiRewardedVideo, kMultiVisible); }
bool MultiSourceAdsManager::IsLiveOfferWallVisible() { return AnyPart(kMultiOfferWall, kMultiVisible); }
bool MultiSourceAdsManager::IsLiveBannerSetToVisible()
{
    return AnyPart(kMultiBanner, [](IBannerAds& part) { return part.IsSetToVisible(); });
}

bool MultiSourceAdsManager::ShowLiveAppOpenIfReady(const std::string& placementID)
{
    // The test itself shows the advert here. AnyPart stops at the first success, so no second
    // source shows one for the same request.
    return AnyPart(kMultiAppOpen, [&](IAppOpenAds& part) { return part.ShowIfReady(placementID); });
}

bool MultiSourceAdsManager::ShowLiveOfferWallIfReady(const std::string& placementID)
{
    return AnyPart(kMultiOfferWall, [&](IOfferWallAds& part) { return part.ShowIfReady(placementID); });
}

bool MultiSourceAdsManager::ShowLiveInterstitialIfReady(const std::string& placementID)
{
    // Written out instead of using AnyPart because ShowWithAdInfo takes the part pointer, while an
    // AnyPart test gets only a reference. With three sources, where the first has no interstitial,
    // the second refuses and the third shows, the result is true after two show attempts.
    for (const auto& source : m_Adverts)
        if (Engine::IsAlive(source))
            if (auto part = source->Interstitial();
                part && ShowWithAdInfo(part, [&] { return part->ShowIfReady(placementID); }))
                return true;
    return false;
}

bool MultiSourceAdsManager::ShowLiveRewardedVideoIfReady(const std::string& placementID)
{
    for (const auto& source : m_Adverts)
        if (Engine::IsAlive(source))
            if (auto part = source->RewardedVideo();
                part && ShowWithAdInfo(part, [&] { return part->ShowIfReady(placementID, std::nullopt); }))
                return true;
    return false;
}

bool MultiSourceAdsManager::ShowLiveRewardedInterstitialIfReady(const std::string& placementID)
{
    for (const auto& source : m_Adverts)
        if (Engine::IsAlive(source))
            if (auto part = source->RewardedInterstitial();
                part && ShowWithAdInfo(part, [&] { return part->ShowIfReady(placementID, std::nullopt); }))
                return true;
    return false;
}

bool MultiSourceAdsManager::ShowPopupIfReady(const std::string& sourceForAnalytics)
{
    // Checked before the search, since asking a part to show would already put the popup on
    // screen.
    if (HasRemoveAds())
        return false;
    return AnyPart(kMultiPopup, [&](IPopupAds& part) { return part.ShowIfReady(sourceForAnalytics, std::nullopt); });
}

Engine::Task<CurrencyUpdates> MultiSourceAdsManager::GetLiveOfferWallCurrencyUpdate()
{
    // Requests an update from each live source with an offer wall, but returns only the last task.
    // With none, the default task comes back, so a caller must check it before awaiting.
    Engine::Task<CurrencyUpdates> last;
    for (const auto& source : m_Adverts)
        if (Engine::IsAlive(source))
            if (auto part = source->OfferWall())
                last = part->GetCurrencyUpdate();
    return last;
}

bool MultiSourceAdsManager::PreloadBanner(BannerPosition position, BannerSize size)
{
    // Does not stop at the first source, so several may hold a banner for the same position. True
    // means that at least one preload was requested, not that a banner is loaded.
    bool any = false;
    for (const auto& source : m_Adverts)
        if (Engine::IsAlive(source))
            if (auto part = source->Banner())
            {
                part->Preload(position, size);
                any = true;
            }
    return any;
}

bool MultiSourceAdsManager::ShowLiveBannerIfReady(BannerPosition position, BannerSize size)
{
    if (HasRemoveAds())
        return false;
    // Sent ahead of the show so that listeners can prepare; the second report follows only when a
    // source really showed its banner.
    OnBannerBeforeVisibilityChanged(true);
    if (!AnyPart(kMultiBanner, [&](IBannerAds& part) { return part.ShowIfReady(position, size); }))
        return false;
    OnBannerVisibilityChange(true);
    return true;
}

void MultiSourceAdsManager::HideLiveBanner(BannerPosition position)
{
    // Both reports go out around the loop whatever it finds, so listeners can get them when no
    // banner was up.
    OnBannerBeforeVisibilityChanged(false);
    for (const auto& source : m_Adverts)
        if (Engine::IsAlive(source))
            if (auto part = source->Banner(); part && part->IsSetToVisible())
                part->Hide(position);
    OnBannerVisibilityChange(false);
}

void MultiSourceAdsManager::DestroyLiveBanner()
{
    // Same sequence as hiding, but the parts drop their banner and no position is needed.
    OnBannerBeforeVisibilityChanged(false);
    for (const auto& source : m_Adverts)
        if (Engine::IsAlive(source))
            if (auto part = source->Banner(); part && part->IsSetToVisible())
                part->DestroyBanner();
    OnBannerVisibilityChange(false);
}

Engine::Task<> MultiSourceAdsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    // The base step comes first and is the only one given the progress callback; the sources load
    // without reporting.
    co_await BaseAdsManager::LoadRoutine(progress);
    // All links are made before the first load, so signals raised while a source loads already
    // have their listeners.
    for (const auto& source : m_Adverts)
        LinkAdvertSignals(source);
    if (m_MockAdverts)
        co_await m_MockAdverts->Load(nullptr);
    // The loop keeps its iterators across each await, so m_Adverts must not be changed until
    // loading has finished.
    for (const auto& source : m_Adverts)
        if (source)
            co_await source->Load(nullptr);
}

} // namespace Vesk::Adverts
