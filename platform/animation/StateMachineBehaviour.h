#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"

namespace Engine
{

class Animator;

/// Base of the behaviours an animation controller's state machine carries: the animator calls them as its state
/// machine is entered and left. Both hooks are empty here.
class StateMachineBehaviour : public ScriptableObject
{
public:
    /// The state machine `stateMachinePathHash` of `animator` was entered.
    virtual void OnStateMachineEnter(Animator& animator, int32_t stateMachinePathHash)
    {
        (void)animator;
        (void)stateMachinePathHash;
    }
    /// The state machine `stateMachinePathHash` of `animator` was left.
    virtual void OnStateMachineExit(Animator& animator, int32_t stateMachinePathHash)
    {
        (void)animator;
        (void)stateMachinePathHash;
    }
};

} // namespace Engine
