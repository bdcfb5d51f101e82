#pragma once

// Components that set a toggle from an input; each does nothing while its toggle or input is missing.

#include "data/variables/BoolVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::StateControls::Toggle
{

/// Follows a bool variable: registered for its value from creation to destruction.
class ToggleByBoolVariable : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// The variable followed ("VariableToggle").
    Engine::Ptr<DataStructures::Variables::BoolVariable> VariableToggle;
    /// The toggle set (held weakly).
    Engine::Weak<AToggleableBehaviour> ToggleableBehaviour;

    /// Reads "VariableToggle".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVariableChanged(DataStructures::Variables::AVariable<bool>& variable, const bool& oldValue);

    Engine::Ptr<DataStructures::Variables::BoolVariable> _registeredVariable;
};

/// Flips a toggle at each click of a button.
class ToggleByButton : public Engine::MonoBehaviour
{
public:
    /// The button listened to (held weakly).
    Engine::Weak<Engine::Button> Button;
    /// The toggle flipped.
    Engine::Weak<AToggleableBehaviour> ToggleableBehaviour;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Weak<Engine::Button> _listenedButton;
};

/// Follows a UI toggle control: its value when the component first runs, then every change.
class ToggleByUIToggle : public Engine::MonoBehaviour
{
public:
    /// The control listened to (held weakly).
    Engine::Weak<Engine::Toggle> Toggle;
    /// The toggle set.
    Engine::Weak<AToggleableBehaviour> ToggleableBehaviour;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool value);

    Engine::Weak<Engine::Toggle> _listenedToggle;
};

} // namespace Vesk::StateControls::Toggle
