#pragma once

#include <string>
#include <utility>

#include "data/variables/AVariable.h"
#include "data/variables/AuthoredVariableValue.h"
#include "data/variables/VariableText.h"
#include "data/variables/VariableValueEquality.h"
#include "platform/json/Json.h"
#include "platform/signals/ListenerSet.h"

namespace Vesk::DataStructures::Variables
{

/// A variable whose run-time value starts from an authored initial value ("_InitialValue", formerly
/// "_initialValue") when the asset starts, and returns to it when the asset is disabled or cleared. Besides the
/// change subscribers it tells value-changed subscribers the old value. For reference values (lists) the run-time
/// value is the very object authored as initial value: a list changed in place changes the initial value too.
template <class T> class ASimpleVariable : public AVariable<T>
{
public:
    /// Called after the value changed, with the variable and the old value; the new value is read from the variable.
    using OnValueChangedDelegate = Engine::Delegate<void(AVariable<T>& variable, const T& oldValue)>;
    using AVariable<T>::ToString;

    /// The value, read through `GetValue` (so a subclass's loading applies). Writing it is `SetValue`.
    virtual T Value() { return this->GetValue(); }

    /// The authored initial value.
    const T& InitialValue() const { return m_InitialValue; }
    /// Replaces the initial value; the current value is not touched.
    void SetInitialValue(T initialValue) { m_InitialValue = std::move(initialValue); }

    /// Subscribes to `OnValueChangedEvent` (a second add makes a second entry).
    void AddOnValueChangedEvent(const OnValueChangedDelegate& handler) { _onValueChangedEvent.Add(handler); }
    /// Removes the most recently added entry of the subscriber.
    void RemoveOnValueChangedEvent(const OnValueChangedDelegate& handler) { _onValueChangedEvent.Remove(handler); }
    /// How many entries `OnValueChangedEvent` holds.
    int OnValueChangedEventCount() const { return _onValueChangedEvent.Load().Count(); }

    /// Removes one earlier entry of the callback, appends it, and calls it at once with the variable and `Value()`
    /// in the old-value position.
    void RegisterAutoUpdate(const OnValueChangedDelegate& callback)
    {
        _onValueChangedEvent.Remove(callback);
        _onValueChangedEvent.Add(callback);
        callback(*this, Value());
    }
    /// Removes one entry of the callback.
    void UnregisterAutoUpdate(const OnValueChangedDelegate& callback) { _onValueChangedEvent.Remove(callback); }

    /// `_value` as stored.
    T GetValue() override { return this->_value; }
    /// When the value differs from the stored one (see `VariableValuesEqual`): stores it, then tells the change
    /// subscribers and then the value-changed subscribers with the old value. An equal value tells nobody.
    void SetValue(T value) override
    {
        if (VariableValuesEqual(this->_value, value))
            return;
        T oldValue = std::move(this->_value);
        this->_value = std::move(value);
        DispatchChangeEvent(oldValue);
    }

    /// Tells both lists, with the current value as the old value.
    void ForceUpdate() override { DispatchChangeEvent(this->GetValue()); }
    /// Drops both subscriber lists and returns to the initial value, telling nobody.
    void Clear() override
    {
        AVariable<T>::Clear();
        _onValueChangedEvent.Clear();
        ApplyInitialValue();
    }
    /// The value's text.
    std::string ToString() override { return VariableText::ToText(Value()); }

    /// The engine disabled the asset: the subscribers are dropped and the value returns to the initial value.
    void OnDisable() override
    {
        AVariable<T>::OnDisable();
        _onValueChangedEvent.Clear();
        ApplyInitialValue();
    }

    /// Reads "_InitialValue" (or the former "_initialValue") where the value's type has an authored form.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        AVariable<T>::ReadFields(fields, context);
        if constexpr (IsAuthoredVariableValue<T>)
        {
            const std::string_view key =
                fields.is_object() && !fields.contains("_InitialValue") && fields.contains("_initialValue")
                    ? "_initialValue"
                    : "_InitialValue";
            Vesk::Utils::ReadAssetValue(fields, key, m_InitialValue, context);
        }
    }

protected:
    ASimpleVariable() = default;

    using AVariable<T>::DispatchChangeEvent;

    /// The asset started: the value becomes the initial value, telling nobody.
    void PlayModeStarted() override
    {
        AVariable<T>::PlayModeStarted();
        ApplyInitialValue();
    }

    /// `_value` becomes the initial value, telling nobody.
    virtual void ApplyInitialValue() { this->_value = m_InitialValue; }

    /// The change subscribers first, then every value-changed subscriber in order with the old value.
    virtual void DispatchChangeEvent(const T& oldValue)
    {
        AVariable<T>::DispatchChangeEvent();
        const auto handlers = _onValueChangedEvent.Load();
        for (const auto& handler : handlers)
            handler(*this, oldValue);
    }

private:
    T m_InitialValue{};
    Engine::ListenerSet<void(AVariable<T>&, const T&)> _onValueChangedEvent;
};

} // namespace Vesk::DataStructures::Variables
