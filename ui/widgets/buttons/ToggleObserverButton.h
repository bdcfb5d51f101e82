#pragma once

#include "data/observables/ObserverBehaviour.h"
#include "platform/ui/Button.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::CustomUI
{

/// A button that flips an observed bool at each click and shows the bool on a switchable behaviour.
class ToggleObserverButton : public DataStructures::Observables::ObserverBehaviour<bool>
{
public:
    /// The button listened to (a scene reference, held weakly).
    Engine::Weak<Engine::Button> Button;
    /// The behaviour that shows the observed value (a scene reference, held weakly).
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> ToggleableBehaviour;

protected:
    void Start() override;
    void OnDestroy() override;
    /// Shows the new value on the behaviour.
    void OnValueChanged(const bool& newValue, const bool& oldValue) override;

private:
    Engine::Button::ButtonClickedEvent::Callback Listener();
    void OnClick();

    Engine::Weak<Engine::Button> _listenedButton;
};

} // namespace Vesk::CustomUI
