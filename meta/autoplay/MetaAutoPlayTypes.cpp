/*
 * Registers the tutorial step driver with the type registry under its name, base class and a
 * factory.
 */
#include "meta/autoplay/MetaAutoPlayTypes.h"

#include "meta/autoplay/TutorialStepDriver.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaAutoPlayTypes(Engine::TypeRegistry& types)
{
    types.Register<TutorialStepDriver>("Cogfront.TutorialStepDriver").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
