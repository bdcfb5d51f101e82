/*
 * Enters the pool manager and the pools service in the type registry, each with MonoBehaviour as
 * its base and a factory.
 */
#include "gameplay/utils/pooling/PoolingTypes.h"

#include "gameplay/utils/pooling/PoolManager.h"
#include "gameplay/utils/pooling/Pools.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterGamePoolingTypes(Engine::TypeRegistry& types)
{
    types.Register<PoolManager>("Cogfront.PoolManager").Base<Engine::MonoBehaviour>().Factory();
    types.Register<Pools>("Cogfront.Pools").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
