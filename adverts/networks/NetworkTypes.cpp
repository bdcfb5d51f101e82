#include "adverts/networks/NetworkTypes.h"

#include "adverts/networks/AdInMoAds.h"
#include "adverts/networks/ApplovinMaxAds.h"
#include "adverts/networks/ApplovinMaxBannerAds.h"
#include "adverts/networks/ApplovinShowCMPButton.h"
#include "adverts/networks/GoogleMobileAds.h"
#include "adverts/networks/TapjoyAds.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Adverts
{

void RegisterNetworkTypes(Engine::TypeRegistry& types)
{
    using namespace ApplovinMaxAds;
    types.Register<AdInMoAds::AdInMoAdsGlobalData>("Vesk.Adverts.AdInMoAds.AdInMoAdsGlobalData")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    types.Register<AdInMoAds::AdInMoAudioAdVisual>("Vesk.Adverts.AdInMoAds.AdInMoAudioAdVisual")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<AdInMoAds::AdInMoPlacementIDSwitcher>("Vesk.Adverts.AdInMoAds.AdInMoPlacementIDSwitcher")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<AdInMoAds::AdInMoPlacementReference>("Vesk.Adverts.AdInMoAds.AdInMoPlacementReference")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<ApplovinMaxAdverts>("Vesk.Adverts.ApplovinMaxAds.ApplovinMaxAdverts").Base<AAdverts>().Factory();
    types.Register<ApplovinMaxGlobalData>("Vesk.Adverts.ApplovinMaxAds.ApplovinMaxGlobalData")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    types.Register<ApplovinMaxRewardedVideoAds>("Vesk.Adverts.ApplovinMaxAds.ApplovinMaxRewardedVideoAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ApplovinMaxInitializeWithConsent>("Vesk.Adverts.ApplovinMaxAds.ApplovinMaxInitializeWithConsent")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<ApplovinMaxInterstitialAds>("Vesk.Adverts.ApplovinMaxAds.ApplovinMaxInterstitialAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ApplovinMaxAppOpenAds>("Vesk.Adverts.ApplovinMaxAds.ApplovinMaxAppOpenAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ApplovinMaxBannerAds>("Vesk.Adverts.ApplovinMaxAds.ApplovinMaxBannerAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ApplovinShowCMPButton>("Vesk.Adverts.ApplovinMaxAds.ApplovinShowCMPButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<GoogleMobileAds::GoogleMobileAdverts>("Vesk.Adverts.GoogleMobileAds.GoogleMobileAdverts")
        .Base<AAdverts>()
        .Factory();
    types
        .Register<GoogleMobileAds::GoogleMobileInterstitialAds>(
            "Vesk.Adverts.GoogleMobileAds.GoogleMobileInterstitialAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<GoogleMobileAds::GoogleMobileRewardedVideoAds>(
            "Vesk.Adverts.GoogleMobileAds.GoogleMobileRewardedVideoAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<TapjoyAds::TapjoyAdverts>("Vesk.Adverts.TapjoyAds.TapjoyAdverts").Base<AAdverts>().Factory();
    types.Register<TapjoyAds::TapjoyInitializeWithConsent>("Vesk.Adverts.TapjoyAds.TapjoyInitializeWithConsent")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<TapjoyAds::TapjoyOfferWallAds>("Vesk.Adverts.TapjoyAds.TapjoyOfferWallAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Adverts
