#pragma once

// Value presets of scene objects, components and their switches.

#include <string>

#include "platform/animation/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Selectable.h"
#include "ui/statecontrols/AStateValuePreset.h"
#include "ui/statecontrols/StatePresetBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "view/views/ABaseViewBehaviour.h"

namespace Vesk::StateControls::StateChange::StateValuePresets
{

/// Plays the named state on an animation controller.
class AnimatorPlayPreset final : public StateValuePreset<AnimatorPlayPreset, Engine::Animator, std::string>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Animator& target) override { target.Play(PresetState()); }
};

/// Switches a component on or off.
class BehaviourEnabledPreset final : public StateValuePreset<BehaviourEnabledPreset, Engine::Behaviour, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Behaviour& target) override { target.SetEnabled(PresetState()); }
};

/// Activates or deactivates an object of the scene.
class SceneObjectActivePreset final : public StateValuePreset<SceneObjectActivePreset, Engine::GameObject, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::GameObject& target) override { target.SetActive(PresetState()); }
};

/// Sets whether a selectable control can be used.
class SelectableInteractablePreset final
    : public StateValuePreset<SelectableInteractablePreset, Engine::Selectable, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::Selectable& target) override { target.SetInteractable(PresetState()); }
};

/// Applies the state preset of a state preset component.
class StatePresetApply final : public StateValuePreset<StatePresetApply, StatePresetBehaviour, NoValue>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(StatePresetBehaviour& target) override { target.Apply(); }
};

/// Sets a toggle's state.
class ToggleableStatePreset final : public StateValuePreset<ToggleableStatePreset, Toggle::AToggleableBehaviour, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Toggle::AToggleableBehaviour& target) override { target.SetState(PresetState()); }
};

/// Sets a view's force-hidden flag.
class ViewBehaviourForceHiddenPreset final
    : public StateValuePreset<ViewBehaviourForceHiddenPreset, View::ABaseViewBehaviour, bool>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(View::ABaseViewBehaviour& target) override { target.SetForceHidden(PresetState()); }
};

/// Sets a rich-text label's text.
class RichTextTextPreset final : public StateValuePreset<RichTextTextPreset, Engine::RichTextLabel, std::string>
{
public:
    using StateValuePreset::StateValuePreset;

protected:
    void Apply(Engine::RichTextLabel& target) override { target.SetText(PresetState()); }
};

} // namespace Vesk::StateControls::StateChange::StateValuePresets
