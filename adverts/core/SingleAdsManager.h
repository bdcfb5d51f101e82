#pragma once

#include "adverts/core/BaseAdsManager.h"

namespace Vesk::Adverts
{

/// Serves every request from one source and remembers whether it has shown a banner.
class SingleAdsManager : public BaseAdsManager
{
public:
    /// "_Adverts": the one source.
    Engine::Ptr<AAdverts> m_Adverts;

    bool IsPopupReady() override;
    bool ShowPopupIfReady(const std::string& sourceForAnalytics) override;
    bool PreloadBanner(BannerPosition position, BannerSize size) override;
    AdvertsList GetAdverts() override;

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

    /// Links the source, awaits the mock source, then the source.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    /// The source's part through `get`, or null without a live source.
    template <class Get> auto PartOf(Get get) const -> decltype(get(std::declval<AAdverts&>()))
    {
        return Engine::IsAlive(m_Adverts) ? get(*m_Adverts) : nullptr;
    }
    /// Announces, hides or destroys, and announces again while a banner was shown.
    template <class Act> void LeaveBanner(Act act);

    bool _bannerVisible = false;
};

} // namespace Vesk::Adverts
