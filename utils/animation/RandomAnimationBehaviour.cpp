/*
 * Sets an integer animator parameter to a random index when its state machine is entered, and
 * calls an optional action when it is left. The parameter's name and hash form a pair: the
 * constructor hashes the empty name, and later changes go through SetParameterName, also from
 * ReadFields. Entering can therefore rely on the stored hash.
 */
#include "utils/animation/RandomAnimationBehaviour.h"

#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/random/Random.h"

namespace Vesk::Utils
{

RandomAnimationBehaviour::RandomAnimationBehaviour() : _parameterHash(Engine::Animator::StringToHash(_parameterName)) {}

void RandomAnimationBehaviour::SetParameterName(std::string name)
{
    _parameterName = std::move(name);
    _parameterHash = Engine::Animator::StringToHash(_parameterName);
}

void RandomAnimationBehaviour::OnStateMachineEnter(Engine::Animator& animator, int32_t stateMachinePathHash)
{
    Engine::StateMachineBehaviour::OnStateMachineEnter(animator, stateMachinePathHash);
    if (_parameterName.empty())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<RandomAnimationBehaviour>() + "No parameter name: no animation picked");
        return;
    }
    if (_animationsCount < 1)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<RandomAnimationBehaviour>() + "AnimationsCount " +
                         std::to_string(_animationsCount) + " leaves nothing to pick for '" + _parameterName + "'");
        return;
    }
    // The upper bound is exclusive, so a count of 3 gives 0, 1 or 2; _values plays no part in the
    // pick.
    animator.SetInteger(_parameterHash, Engine::Random::Range(0, _animationsCount));
}

void RandomAnimationBehaviour::OnStateMachineExit(Engine::Animator& animator, int32_t stateMachinePathHash)
{
    Engine::StateMachineBehaviour::OnStateMachineExit(animator, stateMachinePathHash);
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (_onStateExitEvent)
        _onStateExitEvent();
}

void RandomAnimationBehaviour::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read into a local so that the name reaches the setter and the hash follows it.
    std::string name;
    if (context.Read(fields, "ParameterName", name))
        SetParameterName(std::move(name));
    context.Read(fields, "Values", _values);
    context.Read(fields, "AnimationsCount", _animationsCount);
}

} // namespace Vesk::Utils
