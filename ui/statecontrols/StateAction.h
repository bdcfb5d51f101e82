#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/json/JsonFwd.h"
#include "platform/scene/GameObject.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::StateControls::StateChange
{

/// What a `StateAction` does.
enum class StateBehaviour
{
    None = 0,
    Activate = 1,
    Deactivate = 2,
    ToggleOn = 3,
    ToggleOff = 4,
    AnimateState = 5,
};

/// One authored step on an object, a toggle or an animation controller (targets held weakly).
class StateAction
{
public:
    /// What it does.
    StateBehaviour Behaviour = StateBehaviour::None;
    /// The object of Activate and Deactivate.
    Engine::Weak<Engine::GameObject> TargetObject;
    /// The toggle of ToggleOn and ToggleOff.
    Engine::Weak<Toggle::AToggleableBehaviour> TargetToggle;
    /// The controller of AnimateState.
    Engine::Weak<Engine::Animator> TargetAnimator;
    /// The state AnimateState plays.
    std::string AnimationState;

    /// Does it on its target when present. ArgumentOutOfRangeException for an unknown behaviour.
    void Apply() const;
    /// Reads "Behaviour" and "AnimationState" (the targets are scene objects).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

} // namespace Vesk::StateControls::StateChange
