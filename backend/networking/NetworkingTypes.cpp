/*
 * Registers the connectivity manager and the loading overlay by name, each with its base,
 * interfaces and factory.
 */
#include "backend/networking/NetworkingTypes.h"

#include "backend/networking/NetworkConnectivityManager.h"
#include "backend/networking/NetworkLoadingOverlay.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Networking
{

void RegisterNetworkingTypes(Engine::TypeRegistry& types)
{
    // INetworkConnectivityManager is not listed, as the manager does not implement it; a separate
    // view does.
    types.Register<NetworkConnectivityManager>("Vesk.Networking.NetworkConnectivityManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<NetworkLoadingOverlay>("Vesk.Networking.NetworkLoadingOverlay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::View::Utils::ILoadingOverlay>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Networking
