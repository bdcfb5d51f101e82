/*
 * Enters the camera shake trigger into the type registry as a creatable component, under its full
 * name.
 */
#include "utils/camerashake/CameraShakeTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/camerashake/CameraShakeEventTrigger.h"

namespace Vesk::External::CameraShake
{

void RegisterCameraShakeTypes(Engine::TypeRegistry& types)
{
    types.Register<CameraShakeEventTrigger>("Vesk.External.CameraShake.CameraShakeEventTrigger")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::External::CameraShake
