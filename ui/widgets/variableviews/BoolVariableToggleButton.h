#pragma once

#include "data/variables/AVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::CustomUI
{

/// A button that flips a bool variable, with a toggle that shows the variable's value, while enabled.
class BoolVariableToggleButton : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The variable flipped and shown; null for none.
    const Engine::Ptr<DataStructures::Variables::AVariable<bool>>& BoolVariable() const { return m_BoolVariable; }
    void SetBoolVariable(Engine::Ptr<DataStructures::Variables::AVariable<bool>> variable)
    {
        m_BoolVariable = std::move(variable);
    }
    /// The button clicked; null for none.
    const Engine::Ptr<Engine::Button>& GetButton() const { return m_Button; }
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }
    /// The toggle showing the value; null for none.
    const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& Toggle() const { return m_Toggle; }
    void SetToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle) { m_Toggle = std::move(toggle); }

    /// Reads "_BoolVariable" (a variable asset reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using ChangeHandler = DataStructures::Variables::IVariable<bool>::OnChangedTypedHandler;
    ChangeHandler VariableHandler();
    Engine::Button::ButtonClickedEvent::Callback ClickHandler();
    void OnVariableChanged(DataStructures::Variables::IVariable<bool>& variable);
    void OnClick();
    void ShowValue();

    Engine::Ptr<DataStructures::Variables::AVariable<bool>> m_BoolVariable;
    Engine::Ptr<Engine::Button> m_Button;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_Toggle;
    // What was subscribed to on enable, so that disabling unsubscribes from the same objects.
    Engine::Weak<DataStructures::Variables::AVariable<bool>> _subscribedVariable;
    Engine::Weak<Engine::Button> _subscribedButton;
};

} // namespace Vesk::CustomUI
