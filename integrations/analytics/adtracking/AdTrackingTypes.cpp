/*
 * Registers the four advert and offer trackers by their full names, each with its base class and a
 * factory, and with the loader interfaces where the tracker does its setup in Load.
 */
#include "integrations/analytics/adtracking/AdTrackingTypes.h"

#include "integrations/analytics/adtracking/ApplovinMaxAdsTracking.h"
#include "integrations/analytics/adtracking/ApplovinMaxAppsflyerAdvertisementTracking.h"
#include "integrations/analytics/adtracking/IronSourceAdvertisementTracking.h"
#include "integrations/analytics/adtracking/OfferUsedTracking.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Analytics
{

void RegisterAdTrackingTypes(Engine::TypeRegistry& types)
{
    // The only tracker here with fields read from an asset, hence the field reader interface that
    // the others lack.
    types.Register<ApplovinMax::ApplovinMaxAdsTracking>("Vesk.Analytics.ApplovinMax.ApplovinMaxAdsTracking")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Loader::IDependencyOwner>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<ApplovinMax::ApplovinMaxAppsflyerAdvertisementTracking>(
            "Vesk.Analytics.ApplovinMax.ApplovinMaxAppsflyerAdvertisementTracking")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Loader::IDependencyOwner>()
        .Factory();
    types
        .Register<IronSource::IronSourceAdvertisementTracking>(
            "Vesk.Analytics.IronSource.IronSourceAdvertisementTracking")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    // Needs no loader interface, because it attaches itself to its offer consumer in Awake.
    types.Register<Utils::OfferUsedTracking>("Vesk.Analytics.Utils.OfferUsedTracking")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Analytics
