#include "platform/pooling/PoolingTypes.h"

#include "platform/pooling/Pool.h"
#include "platform/reflection/TypeBuilder.h"

namespace Engine
{

void RegisterPoolingTypes(TypeRegistry& registry)
{
    registry.Register<Pool>("Engine.Pool").Base<MonoBehaviour>().Interface<IAssetFieldReader>().Factory();
}

} // namespace Engine
