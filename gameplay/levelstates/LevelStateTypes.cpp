/*
 * Adds the level state controller to the engine's type registry under a string name, with its
 * base, one interface and a factory.
 */
#include "gameplay/levelstates/LevelStateTypes.h"

#include "gameplay/levelstates/LevelStateController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterLevelStateTypes(Engine::TypeRegistry& types)
{
    types.Register<LevelStateController>("Cogfront.LevelStateController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
