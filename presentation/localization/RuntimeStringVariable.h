#pragma once

#include <string>

#include "platform/localization/Variable.h"

namespace Vesk::Localization::Bridge
{

/// A text variable set at run time; the texts formatted with it follow its value.
class RuntimeStringVariable : public Engine::IVariable, public Engine::IVariableValueChanged
{
public:
    explicit RuntimeStringVariable(std::string value = {}) : _value(std::move(value)) {}

    /// The text.
    const std::string& Value() const { return _value; }
    /// Stores a different text and raises `ValueChanged`; the same text changes nothing.
    void SetValue(std::string value);
    /// Raises `ValueChanged` without a change.
    void SendValueChangedEvent() { _valueChanged.Dispatch(this); }

    Engine::VariableValue GetSourceValue() const override { return Engine::VariableValue(_value); }
    Engine::Signal<Engine::IVariable*>& ValueChanged() override { return _valueChanged; }
    /// The text.
    std::string ToString() const { return _value; }

private:
    std::string _value;
    Engine::Signal<Engine::IVariable*> _valueChanged;
};

} // namespace Vesk::Localization::Bridge
