/*
 * Collects the advert parts that sit as components on the same object, and lets go of them when
 * that object is destroyed. Awake stores a part pointer and a component pointer for each kind; the
 * accessors test the component on each call, so disabling it hides that kind while the stored
 * pointers stay.
 */
#include "adverts/core/AAdverts.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Adverts
{

void AAdverts::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SetDontDestroyOnLoad", m_SetDontDestroyOnLoad);
}

Engine::Task<> AAdverts::Load(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    return Engine::Tasks::CompletedTask();
}

void AAdverts::Awake()
{
    Find(_banner, _bannerMB);
    Find(_interstitial, _interstitialMB);
    Find(_popup, _popupMB);
    Find(_rewardedVideo, _rewardedVideoMB);
    Find(_rewardedInterstitial, _rewardedInterstitialMB);
    Find(_offerWall, _offerWallMB);
    Find(_appOpen, _appOpenMB);
    // Tested once here, so setting the flag after Awake doesn't reach this call.
    if (m_SetDontDestroyOnLoad)
        Engine::DontDestroyOnLoad(gameObject());
}

void AAdverts::OnDestroy()
{
    _banner = nullptr;
    _interstitial = nullptr;
    _popup = nullptr;
    _rewardedVideo = nullptr;
    _rewardedInterstitial = nullptr;
    _offerWall = nullptr;
    _appOpen = nullptr;
    _bannerMB = _interstitialMB = _popupMB = _rewardedVideoMB = _rewardedInterstitialMB = _offerWallMB = _appOpenMB =
        nullptr;
}

} // namespace Vesk::Adverts
