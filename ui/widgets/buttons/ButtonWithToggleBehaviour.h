#pragma once

#include "platform/signals/Signal.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::CustomUI
{

/// A button that drives a switchable behaviour while it is pressed and released; with the defaults the behaviour is
/// on while the button is held.
class ButtonWithToggleBehaviour : public Engine::Button
{
public:
    /// What a press or a release does to the behaviour.
    enum class ActionType
    {
        None = 0,
        Toggle = 1,
        True = 2,
        False = 3,
    };

    /// The behaviour driven ("_ToggleableBehaviour", a scene reference, held weakly).
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> ToggleableBehaviour;

    /// Applied on pointer down ("_ActionOnPress").
    ActionType ActionOnPress() const { return m_ActionOnPress; }
    /// Sets what a press does; an unknown value raises ArgumentOutOfRangeException.
    void SetActionOnPress(ActionType action);
    /// Applied on pointer up ("_ActionOnRelease").
    ActionType ActionOnRelease() const { return m_ActionOnRelease; }
    /// Sets what a release does; an unknown value raises ArgumentOutOfRangeException.
    void SetActionOnRelease(ActionType action);

    /// Raised with the behaviour's new state after a press or release changed it.
    Engine::Signal<bool>& OnToggled() { return _onToggled; }

    /// The button's own handling, then the press action (primary pointer, while the button can be used).
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    /// The button's own handling, then the release action of a press that was applied.
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    /// Also reads "_ActionOnPress" and "_ActionOnRelease" (an unknown value is reported and the default kept).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void Apply(ActionType action);

    ActionType m_ActionOnPress = ActionType::True;
    ActionType m_ActionOnRelease = ActionType::False;
    Engine::Signal<bool> _onToggled;
    // A release follows only a press that acted, so a press on an unusable button leaves nothing to undo.
    bool _pressApplied = false;
};

} // namespace Vesk::CustomUI
