/*
 * Describes the advert classes to the engine's type registry: a name for each, its base, the
 * interfaces it adds and whether it can be created. Bases that belong to this namespace come
 * before the classes derived from them, as with AAdsManager, BaseAdsManager and then the three
 * concrete managers. A new class needs an entry whose base matches its C++ inheritance.
 */
#include "adverts/core/AdvertCoreTypes.h"

#include "adverts/core/AdvertsGlobalData.h"
#include "adverts/core/HasRemoveAdsCondition.h"
#include "adverts/core/MockAdverts.h"
#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/core/PriorityAdsManager.h"
#include "adverts/core/RemoveAdsRewardClaimer.h"
#include "adverts/core/RemoveAdsRewardDefinition.h"
#include "adverts/core/RemoveAdsRewardPreset.h"
#include "adverts/core/SafeAreaWithSmartBanner.h"
#include "adverts/core/SingleAdsManager.h"
#include "adverts/core/VideoButton.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Adverts
{

void RegisterAdvertCoreTypes(Engine::TypeRegistry& types)
{
    // The string is independent of the C++ identifier: renaming a class leaves its registered name
    // as it was until the string is changed too.
    types.Register<IAds>("Vesk.Adverts.IAds").AsInterface();
    types.Register<AAdverts>("Vesk.Adverts.AAdverts")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<AAdsManager>("Vesk.Adverts.AAdsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<IAds>()
        .Interface<Loader::ILoadable>()
        .Abstract();
    // The registered base is EnhancedScriptableObject, although the class derives directly from
    // the template AGlobalDataObject<AdvertsGlobalData>.
    types.Register<AdvertsGlobalData>("Vesk.Adverts.AdvertsGlobalData")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    // IAssetFieldReader enters the manager hierarchy at this level, because BaseAdsManager is the
    // class that adds it to AAdsManager; the three managers below therefore name only their base.
    types.Register<BaseAdsManager>("Vesk.Adverts.BaseAdsManager")
        .Base<AAdsManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<MultiSourceAdsManager>("Vesk.Adverts.MultiSourceAdsManager").Base<BaseAdsManager>().Factory();
    types.Register<PriorityAdsManager>("Vesk.Adverts.PriorityAdsManager").Base<BaseAdsManager>().Factory();
    types.Register<SingleAdsManager>("Vesk.Adverts.SingleAdsManager").Base<BaseAdsManager>().Factory();
    types.Register<MockAdverts>("Vesk.Adverts.MockAdverts").Base<AAdverts>().Factory();
    types.Register<AdsManagerCheats>("Vesk.Adverts.AdsManagerCheats").Base<Engine::MonoBehaviour>().Factory();
    // Each of these is a component in its own right, which AAdverts needs of a part: its search
    // casts whatever it finds to Behaviour. No popup or offer wall counterpart is registered here.
    types.Register<MockAppOpenAds>("Vesk.Adverts.MockAppOpenAds").Base<Engine::MonoBehaviour>().Factory();
    types.Register<MockBannerAds>("Vesk.Adverts.MockBannerAds").Base<Engine::MonoBehaviour>().Factory();
    types.Register<MockInterstitialAds>("Vesk.Adverts.MockInterstitialAds").Base<Engine::MonoBehaviour>().Factory();
    types.Register<MockRewardedInterstitialAds>("Vesk.Adverts.MockRewardedInterstitialAds")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<MockRewardedVideoAds>("Vesk.Adverts.MockRewardedVideoAds").Base<Engine::MonoBehaviour>().Factory();
    types.Register<HasRemoveAdsCondition>("Vesk.Adverts.HasRemoveAdsCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
    types.Register<RemoveAdsRewardDefinition>("Vesk.Adverts.RemoveAdsRewardDefinition")
        .Base<Rewards::ARewardDefinition>()
        .Factory();
    // Neither a factory nor an abstract mark is given, unlike the other classes in this function,
    // so the entry offers no way to create an instance.
    types.Register<RemoveAdsRewardInstance>("Vesk.Adverts.RemoveAdsRewardInstance").Base<Rewards::ARewardInstance>();
    types.Register<RemoveAdsRewardPreset>("Vesk.Adverts.RemoveAdsRewardPreset")
        .Base<Rewards::Generators::ARewardPreset>()
        .Factory();
    types.Register<RemoveAdsRewardClaimer>("Vesk.Adverts.RemoveAdsRewardClaimer")
        .Base<Rewards::ARewardClaimer<>>()
        .Factory();
    types.Register<VideoDisplay>("Vesk.Adverts.VideoDisplay").Base<Vesk::View::AViewBehaviour>().Factory();
    types.Register<VideoButton>("Vesk.Adverts.VideoButton").Base<VideoDisplay>().Factory();
    types.Register<SafeAreaWithSmartBanner>("Vesk.Adverts.SafeAreaWithSmartBanner")
        .Base<Vesk::CameraUtils::SafeAreaController>()
        .Factory();
}

} // namespace Vesk::Adverts
