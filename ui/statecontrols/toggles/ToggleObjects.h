#pragma once

// Toggles that switch scene objects, components and animation controllers on and off.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::StateControls::Toggle
{

/// Activates one list of objects in the on state and the other in the off state.
class ToggleActiveObjects : public AToggleableBehaviour
{
public:
    /// Active in the on state ("_OnTargets"; held weakly).
    std::vector<Engine::Weak<Engine::GameObject>> OnTargets;
    /// Active in the off state ("_OffTargets").
    std::vector<Engine::Weak<Engine::GameObject>> OffTargets;

protected:
    /// The other state's list inactive first, then the current state's list active; missing entries skipped.
    void UpdateState(bool immediate) override;
};

/// The on-object is active exactly in the on state, the off-object exactly in the off state.
class ToggleSceneObject : public AToggleableBehaviour
{
public:
    /// Active in the on state.
    Engine::Weak<Engine::GameObject> OnSceneObject;
    /// Active in the off state.
    Engine::Weak<Engine::GameObject> OffSceneObject;

protected:
    void UpdateState(bool immediate) override;
};

/// Enables a component in the on state and disables it in the off state.
class ToggleBehaviour : public AToggleableBehaviour
{
public:
    /// The component switched.
    Engine::Weak<Engine::Behaviour> TargetBehaviour;

protected:
    void UpdateState(bool immediate) override;
};

/// Enables an animation controller in the on state and disables it in the off state; optionally restarts a state
/// when turned on.
class ToggleAnimator : public AToggleableBehaviour
{
public:
    /// The controller switched.
    Engine::Weak<Engine::Animator> TargetAnimator;
    /// Whether going from off to on plays `StateName` from its start.
    bool RestartAnimWhenTurnedOn = false;
    /// The state played.
    std::string StateName;

    /// Shows the state, then plays `StateName` from its start when restarting is asked and it went from off to on.
    void SetState(bool state, bool immediate = false) override;
    /// Reads "_Description", "RestartAnimWhenTurnedOn" and "StateName".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void UpdateState(bool immediate) override;
};

} // namespace Vesk::StateControls::Toggle
