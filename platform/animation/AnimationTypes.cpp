/*
 * Makes the animation types known to the type registry under their engine names, each with its
 * base type and a factory.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/reflection/TypeBuilder.h"

namespace Engine
{

void RegisterAnimationTypes(TypeRegistry& registry)
{
    // Animator also names IAssetFieldReader, its second base beside Behaviour, through which its
    // fields are read.
    registry.Register<Animator>("Engine.Animator").Base<Behaviour>().Interface<IAssetFieldReader>().Factory();
    registry.Register<AnimatorController>("Engine.AnimatorController").Base<ScriptableObject>().Factory();
    registry.Register<Animation>("Engine.Animation").Base<Behaviour>().Factory();
    registry.Register<StateMachineBehaviour>("Engine.StateMachineBehaviour").Base<ScriptableObject>().Factory();
}

} // namespace Engine
