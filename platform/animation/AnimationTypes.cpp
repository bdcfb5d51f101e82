#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/reflection/TypeBuilder.h"

namespace Engine
{

void RegisterAnimationTypes(TypeRegistry& registry)
{
    registry.Register<Animator>("Engine.Animator").Base<Behaviour>().Factory();
    registry.Register<Animation>("Engine.Animation").Base<Behaviour>().Factory();
    registry.Register<StateMachineBehaviour>("Engine.StateMachineBehaviour").Base<ScriptableObject>().Factory();
}

} // namespace Engine
