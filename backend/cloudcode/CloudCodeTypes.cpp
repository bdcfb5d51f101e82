/*
 * Enters the cloud-code manager and the content-delivery types in the type registry, each under
 * its full dotted name with a base type and a factory.
 */
#include "backend/cloudcode/CloudCodeTypes.h"

#include "backend/cloudcode/CcdRemoteData.h"
#include "backend/cloudcode/CloudCodeManager.h"
#include "core/loader/IDependencyOwner.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::GameServices::CloudCode
{

void RegisterCloudCodeTypes(Engine::TypeRegistry& types)
{
    // The registered base is MonoBehaviour, not the direct C++ base, the AServiceManager template.
    // The dependency interface is declared separately, and only for this type.
    types.Register<CloudCodeManager>("Vesk.GameServices.CloudCode.CloudCodeManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::IDependencyOwner>()
        .Factory();
    using namespace Vesk::GameServices::CloudContentDelivery;
    types.Register<CCDManager>("Vesk.GameServices.CloudContentDelivery.CCDManager")
        .Base<Engine::MonoBehaviour>()
        .Factory();
    // The config is registered as a ScriptableObject, unlike the manager above, which is a scene
    // component.
    types
        .Register<RemoteData::CcdRemoteDataConfig>(
            "Vesk.GameServices.CloudContentDelivery.RemoteData.CcdRemoteDataConfig")
        .Base<Engine::ScriptableObject>()
        .Factory();
    types
        .Register<RemoteData::CcdRemoteDataProvider>(
            "Vesk.GameServices.CloudContentDelivery.RemoteData.CcdRemoteDataProvider")
        .Base<Vesk::RemoteData::ARemoteDataProvider>()
        .Factory();
}

} // namespace Vesk::GameServices::CloudCode
