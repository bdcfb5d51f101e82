/*
 * Describes the world UI classes to the type registry, giving each a string name, its base and a
 * factory.
 */
#include "gameplay/worldui/WorldUITypes.h"

#include "gameplay/worldui/HealthBarDisplay.h"
#include "gameplay/worldui/WorldUIComponent.h"
#include "gameplay/worldui/WorldUIController.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterWorldUITypes(Engine::TypeRegistry& types)
{
    types.Register<LevelPositionTranslator>("Cogfront.LevelPositionTranslator")
        .Base<Vesk::Utils::PositionTranslator::CameraPositionTranslator>()
        .Factory();
    types.Register<HealthBarDisplay>("Cogfront.HealthBarDisplay")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<WorldUIComponent>("Cogfront.WorldUIComponent").Base<Engine::MonoBehaviour>().Factory();
    // Names WorldUIComponent as its base, not MonoBehaviour, so the registry records the same step
    // as the C++ classes.
    types.Register<WorldUIHealthBarDisplay>("Cogfront.WorldUIHealthBarDisplay").Base<WorldUIComponent>().Factory();
    // The base given is MonoBehaviour; the AService<WorldUIController> layer the class derives
    // from in C++ is left out of this entry.
    types.Register<WorldUIController>("Cogfront.WorldUIController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
