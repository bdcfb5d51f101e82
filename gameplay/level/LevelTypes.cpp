/*
 * Makes the level's component types known to the type registry under fixed full names, each with
 * its base type and a factory.
 */
#include "gameplay/level/LevelTypes.h"

#include "core/loader/ILoadable.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelPools.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/level/WorldPlane.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

void RegisterLevelTypes(Engine::TypeRegistry& types)
{
    // The manager also names its interfaces, since it is loaded as a service and reads fields from
    // an asset; the types below are registered as plain components.
    types.Register<LevelManager>("Cogfront.LevelManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<LevelSceneHandler>("Cogfront.LevelSceneHandler").Base<Engine::MonoBehaviour>().Factory();
    types.Register<LevelController>("Cogfront.LevelController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<LevelPools>("Cogfront.LevelPools").Base<Engine::MonoBehaviour>().Factory();
    types.Register<WorldPlane>("Cogfront.WorldPlane").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
