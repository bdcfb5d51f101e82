/*
 * Enters the random animation behaviour in the type registry with its state machine base and a
 * factory, under the name that authored JSON gives as "$type".
 */
#include "utils/animation/AnimationTypes.h"

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/reflection/TypeBuilder.h"
#include "utils/animation/RandomAnimationBehaviour.h"

namespace Vesk::Utils
{

void RegisterAnimationTypes(Engine::TypeRegistry& types)
{
    types.Register<RandomAnimationBehaviour>("Vesk.Utils.RandomAnimationBehaviour")
        .Base<Engine::StateMachineBehaviour>()
        .Factory();
}

} // namespace Vesk::Utils
