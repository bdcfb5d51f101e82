/*
 * Enters the advert network classes in the engine's type registry, each under a dotted text name
 * with its base and either a factory or an abstract mark. RegisterNetworkTypes is the only
 * function reachable from other files. It writes out the AdInMo, AppLovin MAX, Google and Tapjoy
 * entries itself, then hands the registry to a local function for IronSource, CrazyGames, Poki,
 * SpellSync and Lagged. Two local templates shorten the commonest entries there. No state is kept
 * here: the whole effect lands in the registry passed in.
 */
#include "adverts/networks/NetworkTypes.h"

#include "adverts/networks/AdInMoAds.h"
#include "adverts/networks/AdinmoControls.h"
#include "adverts/networks/ApplovinMaxAds.h"
#include "adverts/networks/ApplovinMaxBannerAds.h"
#include "adverts/networks/ApplovinShowCMPButton.h"
#include "adverts/networks/GoogleMobileAds.h"
#include "adverts/networks/IronSourceAds.h"
#include "adverts/networks/TapjoyAds.h"
#include "adverts/networks/WebPortalAds.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Adverts
{

namespace
{

/// A component without fields or behaviour of its own.
template <class T> void RegisterPlainAdvertComponent(Engine::TypeRegistry& types, const std::string& name)
{
    // The word "template" is required because the result of Register<T> depends on T; without it
    // the "<" after Base would parse as a comparison. This entry lists no field reader, so a
    // component that gains a ReadFields belongs with the next helper instead.
    types.Register<T>(name).template Base<Engine::MonoBehaviour>().Factory();
}

/// A component with authored fields.
template <class T, class B = Engine::MonoBehaviour>
void RegisterAuthoredAdvertComponent(Engine::TypeRegistry& types, const std::string& name)
{
    // B names the registered base when a component extends another component; left out, it is
    // MonoBehaviour. The field-reader interface is listed for the derived component too, even when
    // B was registered with it.
    types.Register<T>(name).template Base<B>().template Interface<Engine::IAssetFieldReader>().Factory();
}

void RegisterSwitchedOffNetworkTypes(Engine::TypeRegistry& types)
{
    using namespace IronSourceAds;
    // The prefix ends in a dot, so adding "IronSourceBannerAds" gives
    // "Vesk.Adverts.IronSourceAds.IronSourceBannerAds". The compiler does not compare these texts
    // with the classes, so a misspelt one still builds.
    const std::string ironSource = "Vesk.Adverts.IronSourceAds.";
    // Networks derive from AAdverts, while the plain helper fixes the base to MonoBehaviour, so
    // they are written out in full.
    types.Register<IronSourceAdverts>(ironSource + "IronSourceAdverts").Base<AAdverts>().Factory();
    RegisterAuthoredAdvertComponent<IronSourceRewardedVideoAds>(types, ironSource + "IronSourceRewardedVideoAds");
    RegisterAuthoredAdvertComponent<IronSourceInterstitialAds>(types, ironSource + "IronSourceInterstitialAds");
    RegisterAuthoredAdvertComponent<IronSourceOfferWallAds>(types, ironSource + "IronSourceOfferWallAds");
    // The one call that passes a second template argument. The class adds no members: its
    // ReadFields is the one inherited from IronSourceOfferWallAds, which is registered just above.
    RegisterAuthoredAdvertComponent<IronSourceOfferWallAdsDeprecation, IronSourceOfferWallAds>(
        types, ironSource + "IronSourceOfferWallAdsDeprecation");
    RegisterPlainAdvertComponent<IronSourceBannerAds>(types, ironSource + "IronSourceBannerAds");
    RegisterPlainAdvertComponent<IronSourceAdvertsAdQuality>(types, ironSource + "IronSourceAdvertsAdQuality");
    RegisterPlainAdvertComponent<IronSourceInitializeWithConsent>(types,
                                                                  ironSource + "IronSourceInitializeWithConsent");

    // Marked abstract instead of given a factory: it serves as the base that the CrazyGames, Poki
    // and SpellSync networks name below, and it is entered ahead of all three.
    types.Register<AWebPortalAdverts>("Vesk.Adverts.AWebPortalAdverts").Base<AAdverts>().Abstract();
    types.Register<CrazyGames::CrazyGamesAdverts>("Vesk.Adverts.CrazyGames.CrazyGamesAdverts")
        .Base<AWebPortalAdverts>()
        .Factory();
    RegisterPlainAdvertComponent<CrazyGames::CrazyGamesBannerAds>(types, "Vesk.Adverts.CrazyGames.CrazyGamesBannerAds");
    RegisterPlainAdvertComponent<CrazyGames::CrazyGamesInterstitialAds>(
        types, "Vesk.Adverts.CrazyGames.CrazyGamesInterstitialAds");
    RegisterPlainAdvertComponent<CrazyGames::CrazyGamesRewardedVideoAds>(
        types, "Vesk.Adverts.CrazyGames.CrazyGamesRewardedVideoAds");
    // Takes the authored helper, unlike its CrazyGames neighbours, because its ReadFields reads
    // "_BannerSize".
    RegisterAuthoredAdvertComponent<CrazyGames::CrazyBannerController>(types,
                                                                       "Vesk.Adverts.CrazyGames.CrazyBannerController");
    types.Register<Poki::PokiAdverts>("Vesk.Adverts.Poki.PokiAdverts").Base<AWebPortalAdverts>().Factory();
    RegisterPlainAdvertComponent<Poki::PokiInterstitialAds>(types, "Vesk.Adverts.Poki.PokiInterstitialAds");
    RegisterPlainAdvertComponent<Poki::PokiRewardedVideoAds>(types, "Vesk.Adverts.Poki.PokiRewardedVideoAds");
    // This class sits in the Poki namespace although its SpellSync rewarded counterpart sits in
    // SpellSync; the registered name follows the namespace, not the class prefix.
    RegisterPlainAdvertComponent<Poki::SpellSyncInterstitialAds>(types, "Vesk.Adverts.Poki.SpellSyncInterstitialAds");
    types.Register<SpellSync::SpellSyncAdverts>("Vesk.Adverts.SpellSync.SpellSyncAdverts")
        .Base<AWebPortalAdverts>()
        .Factory();
    RegisterPlainAdvertComponent<SpellSync::SpellSyncRewardedVideoAds>(
        types, "Vesk.Adverts.SpellSync.SpellSyncRewardedVideoAds");
    // Names AAdverts directly, so this entry does not record Lagged as an AWebPortalAdverts as the
    // three networks above are.
    types.Register<Lagged::LaggedAdverts>("Vesk.Adverts.Lagged.LaggedAdverts").Base<AAdverts>().Factory();
    RegisterPlainAdvertComponent<Lagged::LaggedInterstitialAds>(types, "Vesk.Adverts.Lagged.LaggedInterstitialAds");
    RegisterPlainAdvertComponent<Lagged::LaggedRewardedVideoAds>(types, "Vesk.Adverts.Lagged.LaggedRewardedVideoAds");
}

} // namespace

// To add a network, include its header and give each class an entry with its full name and base.
// Entries with MonoBehaviour, the field reader and a factory are the same chain that
// RegisterAuthoredAdvertComponent builds. The using directive covers the AppLovin names only; the
// other networks stay qualified.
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
    // Based on the plain ScriptableObject, whereas the two global data classes registered here
    // name EnhancedScriptableObject.
    types.Register<AdInMoAds::AdInMoPlacementReference>("Vesk.Adverts.AdInMoAds.AdInMoPlacementReference")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types.Register<AdInMoAds::AdinmoControls>("Vesk.Adverts.AdInMoAds.AdinmoControls")
        .Base<Engine::MonoBehaviour>()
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
    // No field reader is listed although the class has authored fields: its ReadFields overrides
    // the one that comes with AAdverts.
    types.Register<TapjoyAds::TapjoyAdverts>("Vesk.Adverts.TapjoyAds.TapjoyAdverts").Base<AAdverts>().Factory();
    types.Register<TapjoyAds::TapjoyInitializeWithConsent>("Vesk.Adverts.TapjoyAds.TapjoyInitializeWithConsent")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    types.Register<TapjoyAds::TapjoyOfferWallAds>("Vesk.Adverts.TapjoyAds.TapjoyOfferWallAds")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    RegisterSwitchedOffNetworkTypes(types);
}

} // namespace Vesk::Adverts
