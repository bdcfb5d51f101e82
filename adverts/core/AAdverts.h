#pragma once

#include "adverts/core/AdvertParts.h"
#include "core/loader/ILoadable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Adverts
{

/// One advert network: each kind it offers is a part component on the same object.
class AAdverts : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// "_SetDontDestroyOnLoad": the source survives scene loads.
    bool m_SetDontDestroyOnLoad = true;

    /// Each kind's part while its component exists and is enabled; otherwise null.
    Engine::Ptr<IBannerAds> Banner() const { return Enabled(_banner, _bannerMB); }
    Engine::Ptr<IPopupAds> Popup() const { return Enabled(_popup, _popupMB); }
    Engine::Ptr<IInterstitialAds> Interstitial() const { return Enabled(_interstitial, _interstitialMB); }
    Engine::Ptr<IRewardedVideoAds> RewardedVideo() const { return Enabled(_rewardedVideo, _rewardedVideoMB); }
    Engine::Ptr<IRewardedInterstitialAds> RewardedInterstitial() const
    {
        return Enabled(_rewardedInterstitial, _rewardedInterstitialMB);
    }
    Engine::Ptr<IOfferWallAds> OfferWall() const { return Enabled(_offerWall, _offerWallMB); }
    Engine::Ptr<IAppOpenAds> AppOpen() const { return Enabled(_appOpen, _appOpenMB); }

    /// Reads "_SetDontDestroyOnLoad".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Completes at once; a network overrides it to start its network.
    virtual Engine::Task<> Load(Vesk::Loader::LoadProgressCallback progress);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T> void Find(Engine::Ptr<T>& part, Engine::Ptr<Engine::Behaviour>& component)
    {
        component = std::dynamic_pointer_cast<Engine::Behaviour>(GetComponent<T>());
        part = component ? std::dynamic_pointer_cast<T>(component) : nullptr;
    }

    template <class T>
    static Engine::Ptr<T> Enabled(const Engine::Ptr<T>& part, const Engine::Ptr<Engine::Behaviour>& component)
    {
        return Engine::IsAlive(component) && component->enabled() ? part : nullptr;
    }

    Engine::Ptr<IBannerAds> _banner;
    Engine::Ptr<IInterstitialAds> _interstitial;
    Engine::Ptr<IPopupAds> _popup;
    Engine::Ptr<IRewardedVideoAds> _rewardedVideo;
    Engine::Ptr<IRewardedInterstitialAds> _rewardedInterstitial;
    Engine::Ptr<IOfferWallAds> _offerWall;
    Engine::Ptr<IAppOpenAds> _appOpen;
    Engine::Ptr<Engine::Behaviour> _bannerMB, _interstitialMB, _popupMB, _rewardedVideoMB, _rewardedInterstitialMB,
        _offerWallMB, _appOpenMB;
};

} // namespace Vesk::Adverts
