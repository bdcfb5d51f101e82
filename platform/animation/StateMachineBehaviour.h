#pragma once

#include <cstdint>

#include "platform/assets/ScriptableObject.h"

namespace Engine
{

class Animator;
struct AnimatorStateInfo;

/// Base of the behaviours an animation controller's state machine carries: the animator calls them as its state
/// machine and its states are entered and left. Every hook is empty here.
class StateMachineBehaviour : public ScriptableObject
{
public:
    /// The state machine `stateMachinePathHash` of `animator` was entered.
    virtual void OnStateMachineEnter(Animator& animator, int32_t stateMachinePathHash)
    {
        (void)animator;
        (void)stateMachinePathHash;
    }
    /// The state `stateInfo` of `animator` was entered on layer `layerIndex`.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex)
    {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
    /// The state `stateInfo` of `animator` was left on layer `layerIndex`.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex)
    {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
    /// The state machine `stateMachinePathHash` of `animator` was left.
    virtual void OnStateMachineExit(Animator& animator, int32_t stateMachinePathHash)
    {
        (void)animator;
        (void)stateMachinePathHash;
    }
};

} // namespace Engine
