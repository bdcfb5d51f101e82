/*
 * Chains name, base type and factory into one registration, so a registry lookup by name finds a
 * default-constructible component.
 */
#include "core/utilities/UtilityTypes.h"

#include "core/utilities/TransformChangeMonitor.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Core::Utils
{

void RegisterUtilityTypes(Engine::TypeRegistry& registry)
{
    registry.Register<TransformChangeMonitor>("Vesk.Core.Utils.TransformChangeMonitor")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Core::Utils
