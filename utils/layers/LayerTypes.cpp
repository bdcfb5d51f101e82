/*
 * Makes the layer mask asset known to the type registry under the name asset files give in
 * "$type".
 */
#include "utils/layers/LayerTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/layers/GlobalLayerMask.h"

namespace Vesk::Utils
{

void RegisterLayerTypes(Engine::TypeRegistry& types)
{
    types.Register<GlobalLayerMask>("Vesk.Utils.GlobalLayerMask").Base<Engine::ScriptableObject>().Factory();
}

} // namespace Vesk::Utils
