/*
 * Registers the noise settings classes under their full type names, the base ahead of the two that
 * derive from it.
 */
#include "utils/noise/NoiseTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/noise/RigidNoiseSettings.h"
#include "utils/noise/SimpleNoiseSettings.h"

namespace Vesk::NoiseGen
{

void RegisterNoiseTypes(Engine::TypeRegistry& types)
{
    // The base is marked abstract and gets no factory, unlike the two concrete kinds.
    types.Register<ABaseNoiseSettings>("Vesk.NoiseGen.ABaseNoiseSettings").Base<Engine::ScriptableObject>().Abstract();
    types.Register<SimpleNoiseSettings>("Vesk.NoiseGen.SimpleNoiseSettings").Base<ABaseNoiseSettings>().Factory();
    types.Register<RigidNoiseSettings>("Vesk.NoiseGen.RigidNoiseSettings").Base<ABaseNoiseSettings>().Factory();
}

} // namespace Vesk::NoiseGen
