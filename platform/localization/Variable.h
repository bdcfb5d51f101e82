#pragma once

// The local variables of smart strings: named values a localized text formats into its {name} placeholders.

#include <cstdint>
#include <string>
#include <variant>

#include "platform/signals/Signal.h"

namespace Engine
{

/// What a variable gives a placeholder to format.
using VariableValue = std::variant<std::string, int32_t, int64_t, float, double, bool>;

/// A value a smart string can format.
class IVariable
{
public:
    virtual ~IVariable() = default;
    /// The value now.
    virtual VariableValue GetSourceValue() const = 0;
};

/// A variable that tells when its value changes, so that the texts formatted with it are formatted again.
class IVariableValueChanged
{
public:
    virtual ~IVariableValueChanged() = default;
    /// Raised with the variable after its value changed.
    virtual Signal<IVariable*>& ValueChanged() = 0;
};

/// A variable of one kind of value. Setting a different value raises `ValueChanged`; setting the same one does not.
template <class T> class Variable : public IVariable, public IVariableValueChanged
{
public:
    Variable() = default;
    /// A variable holding `value`.
    explicit Variable(T value) : _value(std::move(value)) {}

    /// The value.
    const T& Value() const { return _value; }
    /// Stores `value` and raises `ValueChanged` when it differs.
    void SetValue(T value)
    {
        if (value == _value)
            return;
        _value = std::move(value);
        _valueChanged.Dispatch(this);
    }

    VariableValue GetSourceValue() const override { return VariableValue(_value); }
    Signal<IVariable*>& ValueChanged() override { return _valueChanged; }

private:
    T _value{};
    Signal<IVariable*> _valueChanged;
};

/// A text variable (inserted as it is, never formatted again).
using StringVariable = Variable<std::string>;
/// A 32-bit integer variable.
using IntVariable = Variable<int32_t>;
/// A single-precision variable.
using FloatVariable = Variable<float>;
/// A double-precision variable.
using DoubleVariable = Variable<double>;

} // namespace Engine
