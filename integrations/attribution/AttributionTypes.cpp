/*
 * Tells the type registry about the attribution classes: the name each is registered under, its
 * base, the interfaces it declares and whether the registry can build it. The names are plain
 * literals, so renaming or moving a C++ class does not change them. A class that gains a base or
 * interface the registry should know of needs its entry here changed too.
 */
#include "integrations/attribution/AttributionTypes.h"

#include "core/loader/IDependencyOwner.h"
#include "core/loader/ILoadable.h"
#include "integrations/attribution/AppsFlyerDeepLinkAdapter.h"
#include "integrations/attribution/AppsFlyerDeepLinkingComponent.h"
#include "integrations/attribution/AppsFlyerManager.h"
#include "integrations/attribution/SingularAdTrackingForApplovinMax.h"
#include "integrations/attribution/SingularDeepLinkAdapter.h"
#include "integrations/attribution/SingularManager.h"
#include "integrations/attribution/SingularPurchaseTracker.h"
#include "integrations/attribution/SingularSettings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::External
{

void RegisterAttributionTypes(Engine::TypeRegistry& types)
{
    // The only entry here that declares the loader's two interfaces, ILoadable and
    // IDependencyOwner, beside the field reader.
    types.Register<Singular::SingularManager>("Vesk.External.Singular.SingularManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Loader::IDependencyOwner>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<Singular::SingularPurchaseTracker>("Vesk.External.Singular.SingularPurchaseTracker")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<Singular::SingularAdTrackingForApplovinMax>("Vesk.External.Singular.SingularAdTrackingForApplovinMax")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The SDK's link handler interface is not declared here; the adapter passes itself to the SDK
    // as a pointer in Initialize, which needs no registry entry.
    types.Register<Singular::SingularDeepLinkAdapter>("Vesk.External.Singular.SingularDeepLinkAdapter")
        .Base<DeepLinking::ADeepLinkAdapter>()
        .Factory();
    types.Register<Singular::SingularSettings>("Vesk.External.Singular.SingularSettings")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // Marked abstract and given no factory, because its Initialize is pure virtual; it is
    // registered so that the deep-linking component below can name it as its base.
    types.Register<AppsFlyer::AAppsFlyerComponent>("Vesk.External.AppsFlyer.AAppsFlyerComponent")
        .Base<Engine::MonoBehaviour>()
        .Abstract();
    types.Register<AppsFlyer::AppsFlyerManager>("Vesk.External.AppsFlyer.AppsFlyerManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<AppsFlyer::AppsFlyerDeepLinkingComponent>("Vesk.External.AppsFlyer.AppsFlyerDeepLinkingComponent")
        .Base<AppsFlyer::AAppsFlyerComponent>()
        .Factory();
    types.Register<AppsFlyer::AppsFlyerDeepLinkAdapter>("Vesk.External.AppsFlyer.AppsFlyerDeepLinkAdapter")
        .Base<DeepLinking::ADeepLinkAdapter>()
        .Factory();
}

} // namespace Vesk::External
