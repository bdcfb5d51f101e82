/*
 * Answers readiness, visibility and show requests from the single source m_Adverts. Each request
 * fetches its part afresh through PartOf, which gives null when the source is missing or no longer
 * alive; readiness and visibility checks then answer false. Popups and banners are also refused
 * while HasRemoveAds is on. _bannerVisible takes the result of each banner show that reaches the
 * source, and LeaveBanner reads it to decide whether there is anything to hide or destroy.
 */
#include "adverts/core/SingleAdsManager.h"

namespace Vesk::Adverts
{

namespace
{
// PartOf runs these on a live source only, so they can take a reference. A part the source lacks
// is left for the caller to test for null.
const auto kSingleBanner = [](AAdverts& s) { return s.Banner(); };
const auto kSinglePopup = [](AAdverts& s) { return s.Popup(); };
const auto kSingleInterstitial = [](AAdverts& s) { return s.Interstitial(); };
const auto kSingleRewardedVideo = [](AAdverts& s) { return s.RewardedVideo(); };
const auto kSingleRewardedInterstitial = [](AAdverts& s) { return s.RewardedInterstitial(); };
const auto kSingleOfferWall = [](AAdverts& s) { return s.OfferWall(); };
const auto kSingleAppOpen = [](AAdverts& s) { return s.AppOpen(); };

// The null test comes first, so a missing part counts as not loaded. Offer walls and banners take
// other arguments in IsLoaded and therefore repeat the test in their own methods.
template <class P> bool SingleLoaded(const Engine::Ptr<P>& part) { return part && part->IsLoaded(std::nullopt); }
template <class P> bool SingleVisible(const Engine::Ptr<P>& part) { return part && part->IsVisible(); }
} // namespace

// Without a source the list is empty instead of holding a null entry.
AdvertsList SingleAdsManager::GetAdverts() { return m_Adverts ? AdvertsList{m_Adverts} : AdvertsList{}; }

bool SingleAdsManager::IsPopupReady() { return SingleLoaded(PartOf(kSinglePopup)); }
bool SingleAdsManager::IsLiveInterstitialReady() { return SingleLoaded(PartOf(kSingleInterstitial)); }
bool SingleAdsManager::IsLiveRewardedInterstitialReady() { return SingleLoaded(PartOf(kSingleRewardedInterstitial)); }
bool SingleAdsManager::IsLiveRewardedVideoReady() { return SingleLoaded(PartOf(kSingleRewardedVideo)); }
bool SingleAdsManager::IsLiveAppOpenReady() { return SingleLoaded(PartOf(kSingleAppOpen)); }
bool SingleAdsManager::IsLiveOfferWallReady()
{
    const auto part = PartOf(kSingleOfferWall);
    return part && part->IsLoaded();
}
bool SingleAdsManager::IsLiveBannerReady(BannerPosition position, BannerSize size)
{
    const auto part = PartOf(kSingleBanner);
    return part && part->IsLoaded(position, size);
}
bool SingleAdsManager::IsLiveAppOpenVisible() { return SingleVisible(PartOf(kSingleAppOpen)); }
bool SingleAdsManager::IsLiveInterstitialVisible() { return SingleVisible(PartOf(kSingleInterstitial)); }
bool SingleAdsManager::IsLiveRewardedInterstitialVisible()
{
    return SingleVisible(PartOf(kSingleRewardedInterstitial));
}
bool SingleAdsManager::IsLiveRewardedVideoVisible() { return SingleVisible(PartOf(kSingleRewardedVideo)); }
bool SingleAdsManager::IsLiveOfferWallVisible() { return SingleVisible(PartOf(kSingleOfferWall)); }
bool SingleAdsManager::IsLiveBannerSetToVisible()
{
    const auto part = PartOf(kSingleBanner);
    return part && part->IsSetToVisible();
}

bool SingleAdsManager::ShowLiveAppOpenIfReady(const std::string& placementID)
{
    const auto part = PartOf(kSingleAppOpen);
    return part && part->ShowIfReady(placementID);
}

bool SingleAdsManager::ShowLiveOfferWallIfReady(const std::string& placementID)
{
    const auto part = PartOf(kSingleOfferWall);
    return part && part->ShowIfReady(placementID);
}

// A refused show keeps the "AdInfo" written before it.
bool SingleAdsManager::ShowLiveInterstitialIfReady(const std::string& placementID)
{
    const auto part = PartOf(kSingleInterstitial);
    // The part is passed next to the lambda because the lambda dereferences it unchecked and must
    // not run for a null one. It captures locals by reference, so it must not be kept beyond this
    // call either.
    return ShowWithAdInfo(part, [&] { return part->ShowIfReady(placementID); }, false);
}

bool SingleAdsManager::ShowLiveRewardedVideoIfReady(const std::string& placementID)
{
    const auto part = PartOf(kSingleRewardedVideo);
    return ShowWithAdInfo(part, [&] { return part->ShowIfReady(placementID, std::nullopt); }, false);
}

bool SingleAdsManager::ShowLiveRewardedInterstitialIfReady(const std::string& placementID)
{
    const auto part = PartOf(kSingleRewardedInterstitial);
    return ShowWithAdInfo(part, [&] { return part->ShowIfReady(placementID, std::nullopt); }, false);
}

Engine::Task<CurrencyUpdates> SingleAdsManager::GetLiveOfferWallCurrencyUpdate()
{
    const auto part = PartOf(kSingleOfferWall);
    return part ? part->GetCurrencyUpdate() : Engine::Task<CurrencyUpdates>{};
}

bool SingleAdsManager::ShowPopupIfReady(const std::string& sourceForAnalytics)
{
    // Refused before the source is asked. IsPopupReady does not look at this flag, so a true from
    // it is no promise that a popup will show.
    if (HasRemoveAds())
        return false;
    const auto part = PartOf(kSinglePopup);
    return part && part->ShowIfReady(sourceForAnalytics, std::nullopt);
}

bool SingleAdsManager::PreloadBanner(BannerPosition position, BannerSize size)
{
    const auto part = PartOf(kSingleBanner);
    if (!part)
        return false;
    // The true below means the request was handed on, not that a banner has arrived;
    // IsLiveBannerReady tells that.
    part->Preload(position, size);
    return true;
}

bool SingleAdsManager::ShowLiveBannerIfReady(BannerPosition position, BannerSize size)
{
    const auto part = PartOf(kSingleBanner);
    // Leaves _bannerVisible as it was, so a banner shown before HasRemoveAds went on can still be
    // hidden or destroyed.
    if (HasRemoveAds() || !part)
        return false;
    if (_bannerVisible)
        OnBannerBeforeVisibilityChanged(true);
    _bannerVisible = part->ShowIfReady(position, size);
    if (!_bannerVisible)
        return false;
    OnBannerVisibilityChange(true);
    return true;
}

// Hiding or destroying before the first successful show is silent and does not reach the part. The
// two announcements enclose the act, so listeners hear of the change both before and after it.
template <class Act> void SingleAdsManager::LeaveBanner(Act act)
{
    const auto part = PartOf(kSingleBanner);
    if (!part || !_bannerVisible)
        return;
    OnBannerBeforeVisibilityChanged(false);
    act(*part);
    OnBannerVisibilityChange(false);
}

void SingleAdsManager::HideLiveBanner(BannerPosition position)
{
    LeaveBanner([position](IBannerAds& part) { part.Hide(position); });
}

void SingleAdsManager::DestroyLiveBanner()
{
    LeaveBanner([](IBannerAds& part) { part.DestroyBanner(); });
}

Engine::Task<> SingleAdsManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    co_await BaseAdsManager::LoadRoutine(progress);
    // Linked before either Load, so that what the source reports while loading is not missed.
    LinkAdvertSignals(m_Adverts);
    // The source starts loading only once the mock has finished. The progress callback goes to the
    // base routine alone; these two get null.
    if (m_MockAdverts)
        co_await m_MockAdverts->Load(nullptr);
    if (m_Adverts)
        co_await m_Adverts->Load(nullptr);
}

} // namespace Vesk::Adverts
