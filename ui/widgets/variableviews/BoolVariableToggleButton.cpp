/*
 * Links a button, a bool variable and a toggle in one loop: a click inverts the variable, and the
 * variable's change event then sets the toggle. Enabling shows the current value, subscribes to
 * both sources and records them in weak pointers. Disabling unsubscribes from the recorded
 * objects, whatever the setters have stored since. The setters only store, so a new variable or
 * button is subscribed to at the next enable.
 */
#include "ui/widgets/variableviews/BoolVariableToggleButton.h"

#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::CustomUI
{

using DataStructures::Variables::AVariable;
using DataStructures::Variables::IVariable;

BoolVariableToggleButton::ChangeHandler BoolVariableToggleButton::VariableHandler()
{
    // Built afresh for adding and for removing, so removal depends on two handlers bound to the
    // same object and method counting as equal.
    return ChangeHandler::BindWeak(SharedAs<BoolVariableToggleButton>(), &BoolVariableToggleButton::OnVariableChanged);
}

Engine::Button::ButtonClickedEvent::Callback BoolVariableToggleButton::ClickHandler()
{
    return Engine::Button::ButtonClickedEvent::Callback::BindWeak(SharedAs<BoolVariableToggleButton>(),
                                                                  &BoolVariableToggleButton::OnClick);
}

void BoolVariableToggleButton::ShowValue()
{
    if (m_Toggle != nullptr && m_BoolVariable != nullptr)
        m_Toggle->SetState(m_BoolVariable->GetValue());
}

void BoolVariableToggleButton::OnEnable()
{
    ShowValue();
    if (m_BoolVariable != nullptr)
    {
        m_BoolVariable->AddOnChangedEvent(VariableHandler());
        _subscribedVariable = m_BoolVariable;
    }
    if (m_Button != nullptr)
    {
        m_Button->onClick().AddListener(ClickHandler());
        _subscribedButton = m_Button;
    }
    ShowValue();
}

void BoolVariableToggleButton::OnDisable()
{
    // A variable destroyed in the meantime locks to null and is skipped.
    if (Engine::Ptr<AVariable<bool>> variable = _subscribedVariable.lock())
        variable->RemoveOnChangedEvent(VariableHandler());
    if (Engine::Ptr<Engine::Button> button = _subscribedButton.lock())
        button->onClick().RemoveListener(ClickHandler());
    _subscribedVariable.reset();
    _subscribedButton.reset();
}

void BoolVariableToggleButton::OnVariableChanged(IVariable<bool>& variable)
{
    if (m_Toggle != nullptr)
        m_Toggle->SetState(variable.GetValue());
}

void BoolVariableToggleButton::OnClick()
{
    // Writes only the variable; the toggle follows through OnVariableChanged.
    if (m_BoolVariable != nullptr)
        m_BoolVariable->SetValue(!m_BoolVariable->GetValue());
}

void BoolVariableToggleButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_BoolVariable", m_BoolVariable);
}

} // namespace Vesk::CustomUI
