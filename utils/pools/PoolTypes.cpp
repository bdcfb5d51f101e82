/*
 * Enters the two pool classes and the component for global pools in the type registry, each with a
 * factory.
 */
#include "utils/pools/PoolTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/pools/ObjectPools.h"
#include "utils/pools/PooledObjects.h"
#include "utils/pools/RegisterGlobalGameObjectPools.h"

namespace Vesk::Utils::Pools
{

void RegisterPoolTypes(Engine::TypeRegistry& types)
{
    types.Register<PooledObjects>("Vesk.Utils.Pools.PooledObjects").Factory();
    types.Register<ObjectPools>("Vesk.Utils.Pools.ObjectPools").Factory();
    // The only one of the three declared with a base, since it is a scene component.
    types.Register<RegisterGlobalGameObjectPools>("Vesk.Utils.Pools.RegisterGlobalGameObjectPools")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Utils::Pools
