/*
 * Makes the load items and the loadable provider known to the type registry, so that authored
 * files can name them as "$type".
 */
#include "core/loader/items/LoadItemTypes.h"

#include "core/loader/items/APrefabLoadItemDefinition.h"
#include "core/loader/items/PrefabChildLoadableProvider.h"
#include "core/loader/items/PrefabLoadItemDefinition.h"
#include "core/loader/items/PrefabReferenceLoadItemDefinition.h"
#include "core/loader/items/SerializedLoadItemDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Loader
{

void RegisterLoadItemTypes(Engine::TypeRegistry& registry)
{
    // This one type stands for the whole set: it is registered first, and when it is found the
    // function returns without touching the others. A type added below is covered by the same
    // check.
    if (registry.Find<APrefabLoadItemDefinition>() != nullptr)
        return;
    // Comes before the two prefab items that name it as their base. It has no factory because
    // CreateInstance is pure virtual.
    registry.Register<APrefabLoadItemDefinition>("Vesk.Loader.APrefabLoadItemDefinition")
        .Base<ALoadItemDefinition>()
        .Abstract();
    registry.Register<PrefabLoadItemDefinition>("Vesk.Loader.PrefabLoadItemDefinition")
        .Base<APrefabLoadItemDefinition>()
        .Factory();
    registry.Register<PrefabReferenceLoadItemDefinition>("Vesk.Loader.PrefabReferenceLoadItemDefinition")
        .Base<APrefabLoadItemDefinition>()
        .Factory();
    registry.Register<SerializedLoadItemDefinition>("Vesk.Loader.SerializedLoadItemDefinition")
        .Base<ALoadItemDefinition>()
        .Factory();
    registry.Register<PrefabChildLoadableProvider>("Vesk.Loader.PrefabChildLoadableProvider")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Loader
