/*
 * Registers the number's controller with its base, its field-reading interface and a factory,
 * under a fixed string name.
 */
#include "gameplay/vitalnumbers/VitalNumberTypes.h"

#include "gameplay/vitalnumbers/VitalNumberController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterVitalNumberTypes(Engine::TypeRegistry& types)
{
    types.Register<VitalNumberController>("Cogfront.VitalNumberController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
