#pragma once

#include "adverts/core/BaseAdsManager.h"

namespace Vesk::Adverts
{

/// Serves every request from the first source, in list order, that can serve it.
class MultiSourceAdsManager : public BaseAdsManager
{
public:
    /// "_Adverts": asked in this order.
    AdvertsList m_Adverts;

    bool IsPopupReady() override;
    bool ShowPopupIfReady(const std::string& sourceForAnalytics) override;
    bool PreloadBanner(BannerPosition position, BannerSize size) override;
    AdvertsList GetAdverts() override { return m_Adverts; }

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

    /// Links every source, awaits the mock source, then each source in order.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    /// True at the first source whose part of the kind passes `test`.
    template <class Get, class Test> bool AnyPart(Get get, Test test)
    {
        for (const auto& source : m_Adverts)
            if (Engine::IsAlive(source))
                if (auto part = get(*source); part && test(*part))
                    return true;
        return false;
    }
};

} // namespace Vesk::Adverts
