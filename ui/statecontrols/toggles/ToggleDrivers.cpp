/*
 * Turns three kinds of input into SetState calls on a weakly held toggle: a bool variable, a
 * button and a UI toggle control. Each component attaches its callback in Awake and keeps the
 * source it attached to in a field of its own. OnDestroy detaches from that kept source, so
 * replacing the public field in between still leaves the right callback removed.
 */
#include "ui/statecontrols/toggles/ToggleDrivers.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::StateControls::Toggle
{

namespace
{
void SetToggle(const Engine::Weak<AToggleableBehaviour>& weakToggle, bool state)
{
    if (auto toggle = weakToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(state);
}
} // namespace

using BoolChanged = DataStructures::Variables::ASimpleVariable<bool>::OnValueChangedDelegate;

void ToggleByBoolVariable::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "VariableToggle", VariableToggle);
}

void ToggleByBoolVariable::Awake()
{
    if (!VariableToggle)
        return;
    // This second reference also keeps the variable alive until OnDestroy has unregistered from
    // it.
    _registeredVariable = VariableToggle;
    _registeredVariable->RegisterAutoUpdate(BoolChanged::Bind(this, &ToggleByBoolVariable::OnVariableChanged));
}

void ToggleByBoolVariable::OnDestroy()
{
    // Null when Awake found no variable, in which case nothing was registered. The delegate is
    // bound anew from the same object and method as in Awake, which is what identifies the
    // registration to remove.
    if (_registeredVariable)
        _registeredVariable->UnregisterAutoUpdate(BoolChanged::Bind(this, &ToggleByBoolVariable::OnVariableChanged));
    _registeredVariable = nullptr;
}

void ToggleByBoolVariable::OnVariableChanged(DataStructures::Variables::AVariable<bool>& variable,
                                             const bool& /*oldValue*/)
{
    SetToggle(ToggleableBehaviour, variable.GetValue());
}

void ToggleByButton::Awake()
{
    auto button = Button.lock();
    if (!Engine::IsAlive(button))
        return;
    _listenedButton = button;
    button->onClick().AddListener(Engine::Signal<>::Callback::Bind(this, &ToggleByButton::OnClick));
}

void ToggleByButton::OnDestroy()
{
    // Unlike in Awake, the lock alone decides here: a button that is still held gets its listener
    // removed without an IsAlive check.
    if (auto button = _listenedButton.lock())
        button->onClick().RemoveListener(Engine::Signal<>::Callback::Bind(this, &ToggleByButton::OnClick));
}

void ToggleByButton::OnClick()
{
    // The new state comes from the toggle itself, not from a count of clicks, so changes made
    // elsewhere are respected: a toggle that other code turned on goes off at the next click.
    if (auto toggle = ToggleableBehaviour.lock(); Engine::IsAlive(toggle))
        toggle->SetState(!toggle->State());
}

void ToggleByUIToggle::Awake()
{
    auto control = Toggle.lock();
    if (!Engine::IsAlive(control))
        return;
    _listenedToggle = control;
    control->onValueChanged().AddListener(
        Engine::Signal<bool>::Callback::Bind(this, &ToggleByUIToggle::OnValueChanged));
}

// The listener added in Awake only hears later changes, so the control's present value is handed
// over once here.
void ToggleByUIToggle::Start()
{
    if (auto control = Toggle.lock(); Engine::IsAlive(control))
        SetToggle(ToggleableBehaviour, control->isOn());
}

void ToggleByUIToggle::OnDestroy()
{
    if (auto control = _listenedToggle.lock())
        control->onValueChanged().RemoveListener(
            Engine::Signal<bool>::Callback::Bind(this, &ToggleByUIToggle::OnValueChanged));
}

void ToggleByUIToggle::OnValueChanged(bool value) { SetToggle(ToggleableBehaviour, value); }

} // namespace Vesk::StateControls::Toggle
