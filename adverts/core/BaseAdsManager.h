#pragma once

#include "adverts/core/AAdsManager.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Adverts
{

/// The advert service over network sources: the no-adverts rule, the context around a show and the sound hooks;
/// choosing a source is left to the live operations of each manager.
class BaseAdsManager : public AAdsManager, public Engine::IAssetFieldReader
{
public:
    enum class AdType
    {
        Interstitial = 0,
        RewardedVideo = 1,
        RewardedInterstitial = 2,
        Popup = 3,
        OfferWall = 4,
        AppOpen = 5,
    };

    /// "_MockAdverts".
    Engine::Ptr<AAdverts> m_MockAdverts;
    /// "_MuteOnRewardedVideo" and its siblings: silence sound while that kind is open.
    bool m_MuteOnRewardedVideo = true;
    bool m_MuteOnRewardedInterstitial = true;
    bool m_MuteOnAppOpen = true;
    bool m_MuteOnInterstitial = true;
    bool m_MuteOnOfferWall = true;

    /// Reads the five mute switches ("_MuteOnRewardedVideo", ...).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Kept in memory; a manager that keeps them elsewhere overrides the pair.
    bool HasRemoveAds() override { return _hasRemoveAds; }
    void SetHasRemoveAds(bool value) override { _hasRemoveAds = value; }
    bool IsDeveloper() override { return _isDeveloper; }
    void SetIsDeveloper(bool value) override { _isDeveloper = value; }

    bool IsInterstitialReady() override;
    bool IsAppOpenReady() override;
    bool IsBannerReady(BannerPosition position, BannerSize size) override;
    bool IsRewardedVideoReady() override;
    bool IsRewardedInterstitialReady() override;
    bool IsOfferWallReady() override;
    bool IsAppOpenVisible() override { return IsLiveAppOpenVisible(); }
    bool IsInterstitialVisible() override { return IsLiveInterstitialVisible(); }
    bool IsRewardedInterstitialVisible() override { return IsLiveRewardedInterstitialVisible(); }
    bool IsRewardedVideoVisible() override { return IsLiveRewardedVideoVisible(); }
    bool IsOfferWallVisible() override { return IsLiveOfferWallVisible(); }
    bool IsBannerSetToVisible() override { return IsLiveBannerSetToVisible(); }
    bool ShowInterstitialIfReady(const std::string& placementID) override;
    bool ShowRewardedVideoIfReady(const std::string& placementID) override;
    bool ShowRewardedInterstitialIfReady(const std::string& placementID) override;
    bool ShowOfferWallIfReady(const std::string& placementID) override;
    bool ShowAppOpenIfReady(const std::string& placementID) override;
    bool ShowBannerIfReady(BannerPosition position, BannerSize size) override;
    void HideBanner(BannerPosition position) override { HideLiveBanner(position); }
    void DestroyBanner() override { DestroyLiveBanner(); }
    Engine::Task<CurrencyUpdates> GetOfferWallCurrencyUpdate() override { return GetLiveOfferWallCurrencyUpdate(); }

    void OnRewardedVideoVisibleChange(const std::string& uniqueVideoID, bool visible) override;
    void OnRewardedInterstitialVisibleChange(const std::string& uniqueInterstitialID, bool visible) override;
    void OnInterstitialVisibleChange(bool visible) override;
    void OnOfferWallVisibleChange(bool visible) override;
    void OnAppOpenVisibleChange(bool visible) override;

    /// Silence and restore the game's sound while an advert plays; also asked for by in-game advert SDKs.
    virtual void MuteSoundsAndMusic() {}
    virtual void UnmuteSoundsAndMusic() {}

protected:
    virtual bool IsLiveInterstitialReady() = 0;
    virtual bool IsLiveRewardedInterstitialReady() = 0;
    virtual bool IsLiveRewardedVideoReady() = 0;
    virtual bool IsLiveOfferWallReady() = 0;
    virtual bool IsLiveBannerReady(BannerPosition position, BannerSize size) = 0;
    virtual bool IsLiveAppOpenReady() = 0;
    virtual bool IsLiveAppOpenVisible() = 0;
    virtual bool IsLiveInterstitialVisible() = 0;
    virtual bool IsLiveRewardedInterstitialVisible() = 0;
    virtual bool IsLiveRewardedVideoVisible() = 0;
    virtual bool IsLiveOfferWallVisible() = 0;
    virtual bool IsLiveBannerSetToVisible() = 0;
    virtual bool ShowLiveAppOpenIfReady(const std::string& placementID) = 0;
    virtual bool ShowLiveInterstitialIfReady(const std::string& placementID) = 0;
    virtual bool ShowLiveRewardedVideoIfReady(const std::string& placementID) = 0;
    virtual bool ShowLiveRewardedInterstitialIfReady(const std::string& placementID) = 0;
    virtual bool ShowLiveOfferWallIfReady(const std::string& placementID) = 0;
    virtual Engine::Task<CurrencyUpdates> GetLiveOfferWallCurrencyUpdate() = 0;
    virtual bool ShowLiveBannerIfReady(BannerPosition position, BannerSize size) = 0;
    virtual void HideLiveBanner(BannerPosition position) = 0;
    virtual void DestroyLiveBanner() = 0;

    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

    /// Subscribes the report operations to the signals of the source's enabled parts.
    void LinkAdvertSignals(const Engine::Ptr<AAdverts>& source);
    /// Tells the source's part of `adType` that an advert was shown.
    static void NotifyListenerOnAdvertType(const Engine::Ptr<AAdverts>& source, AdType adType,
                                           const std::string& placementID);
    /// "AdInfo" from the part's information when it gives one, then the show; a refusal writes "None" when
    /// `noneOnRefusal`. Without a part "AdInfo" is "None".
    template <class Part, class Show>
    static bool ShowWithAdInfo(const Engine::Ptr<Part>& part, Show show, bool noneOnRefusal = true)
    {
        if (!part)
        {
            SetCurrentAdInfo(nullptr);
            return false;
        }
        AdInfoPtr info;
        if (part->TryGetCurrentAdInfo(info, std::nullopt) && info)
            SetCurrentAdInfo(info);
        if (show())
            return true;
        if (noneOnRefusal)
            SetCurrentAdInfo(nullptr);
        return false;
    }

private:
    /// The show inside its context: `None` again when it refuses or throws.
    template <class Show> bool ShowInContext(AdsContext context, Show show);
    /// Mutes or unmutes on the main thread, ahead of the visibility dispatch.
    void QueueSoundHook(bool mute, bool visible);

    bool _hasRemoveAds = false;
    bool _isDeveloper = false;
};

} // namespace Vesk::Adverts
