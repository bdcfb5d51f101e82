#pragma once

#include <vector>

#include "adverts/core/BaseAdsManager.h"

namespace Vesk::Adverts
{

/// Serves interstitials, rewarded videos, popups and banners from three tiers of sources and offer walls from
/// one; after a show it tells every source's part of that kind. App-open adverts, rewarded interstitials,
/// visibility, banner readiness and developer mode are not supported.
class PriorityAdsManager : public BaseAdsManager
{
public:
    /// "FirstPriority": searched in order.
    AdvertsList m_FirstPriority;
    /// "MiddleRoundRobin": searched cyclically from a start position per kind.
    AdvertsList m_MiddleRoundRobin;
    /// "BackFill": searched last, in order.
    AdvertsList m_BackFill;
    /// "AdvertsWithOfferWall".
    Engine::Ptr<AAdverts> m_AdvertsWithOfferWall;

    bool IsDeveloper() override;
    void SetIsDeveloper(bool value) override;
    bool IsPopupReady() override;
    bool ShowPopupIfReady(const std::string& placementID) override;
    bool PreloadBanner(BannerPosition position, BannerSize size) override;
    AdvertsList GetAdverts() override;

    bool ShowInterstitialIfReady(const std::string& placementID) override;
    bool ShowRewardedVideoIfReady(const std::string& placementID) override;
    bool ShowRewardedInterstitialIfReady(const std::string& placementID) override;
    bool ShowOfferWallIfReady(const std::string& placementID) override;

protected:
    bool IsLiveInterstitialReady() override;
    bool IsLiveRewardedInterstitialReady() override;
    bool IsLiveRewardedVideoReady() override;
    bool IsLiveOfferWallReady() override;
    bool IsLiveBannerReady(BannerPosition position, BannerSize size) override;
    bool IsLiveAppOpenReady() override;
    bool IsLiveAppOpenVisible() override;
    bool IsLiveInterstitialVisible() override;
    bool IsLiveRewardedInterstitialVisible() override;
    bool IsLiveRewardedVideoVisible() override;
    bool IsLiveOfferWallVisible() override;
    bool IsLiveBannerSetToVisible() override;
    bool ShowLiveAppOpenIfReady(const std::string& placementID) override;
    bool ShowLiveInterstitialIfReady(const std::string& placementID) override;
    bool ShowLiveRewardedVideoIfReady(const std::string& placementID) override;
    bool ShowLiveRewardedInterstitialIfReady(const std::string& placementID) override;
    bool ShowLiveOfferWallIfReady(const std::string& placementID) override;
    Engine::Task<CurrencyUpdates> GetLiveOfferWallCurrencyUpdate() override;
    bool ShowLiveBannerIfReady(BannerPosition position, BannerSize size) override;
    void HideLiveBanner(BannerPosition position) override;
    void DestroyLiveBanner() override;

    /// Links every tier entry and the offer-wall source, then awaits each of them in the same order.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    /// The first part, tier by tier, that `get` yields and `test` passes; the middle tier from `start`.
    template <class Get, class Test>
    auto Search(Get get, Test test, int start) const -> decltype(get(std::declval<AAdverts&>()));
    /// Tells every tier entry's part of `adType` that an advert was shown.
    void NotifyAll(AdType adType, const std::string& placementID) const;
    /// Every tier entry, then the offer-wall source.
    AdvertsList LoadedSources() const;

    int _roundRobinInterstitialIndex = 0;
    int _roundRobinVideoIndex = 0;
    int _roundRobinBannerIndex = 0;
    int _roundRobinPopupIndex = 0;
    Engine::Ptr<IBannerAds> _currentBannerAds;
    bool _bannerVisible = false;
};

} // namespace Vesk::Adverts
