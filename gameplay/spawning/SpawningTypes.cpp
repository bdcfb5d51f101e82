/*
 * Makes the unit spawner and the active-units display known to the type registry as MonoBehaviours
 * that can be created by name.
 */
#include "gameplay/spawning/SpawningTypes.h"

#include "gameplay/spawning/UnitSpawnerController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterSpawningTypes(Engine::TypeRegistry& types)
{
    types.Register<ActiveUnitsDebugDisplay>("Cogfront.ActiveUnitsDebugDisplay").Base<Engine::MonoBehaviour>().Factory();
    types.Register<UnitSpawnerController>("Cogfront.UnitSpawnerController").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
