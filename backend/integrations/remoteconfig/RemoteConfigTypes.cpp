/*
 * Registers RemoteConfigProvider by name, with its base type and a factory, so that code working
 * through the type registry can create it.
 */
#include "backend/integrations/remoteconfig/RemoteConfigTypes.h"

#include "backend/integrations/remoteconfig/RemoteConfigProvider.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::RemoteConfig
{

void RegisterRemoteConfigTypes(Engine::TypeRegistry& types)
{
    types.Register<RemoteConfigProvider>("Vesk.RemoteConfig.RemoteConfigProvider")
        .Base<RemoteData::ARemoteDataProvider>()
        .Factory();
}

} // namespace Vesk::RemoteConfig
