#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/definitions/EnhancedScriptableObject.h"
#include "data/variables/IVariable.h"
#include "data/variables/VariableChangeList.h"
#include "data/variables/VariableValueEquality.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Any.h"
#include "platform/object/TypeName.h"

namespace Vesk::DataStructures::Variables
{

/// `AVariable<>` is the untyped base of every variable asset; `AVariable<T>` the base of the variables of a T.
template <class... T> class AVariable;

/// An authored data asset that holds one value at run time and tells its subscribers when it changes. Every
/// variable in memory is known, so that a soft reboot can clear them all.
template <> class AVariable<> : public Core::Data::EnhancedScriptableObject, public virtual IVariable<>
{
public:
    ~AVariable() override;

    /// `OnBaseChangedEvent`: the untyped subscription, into the same list as every other subscription.
    void AddOnBaseChangedEvent(const OnChangedHandler& handler) { AddOnChangeEvent(handler); }
    /// Removes the most recently added entry of the untyped subscriber.
    void RemoveOnBaseChangedEvent(const OnChangedHandler& handler) { RemoveOnChangeEvent(handler); }
    void AddOnChangedEvent(const OnChangedHandler& handler) override { AddOnChangeEvent(handler); }
    void RemoveOnChangedEvent(const OnChangedHandler& handler) override { RemoveOnChangeEvent(handler); }

    /// Tells the subscribers without any change.
    virtual void ForceUpdate() = 0;
    /// Drops the run-time state: the subscribers, and for subclasses their value (see each).
    virtual void Clear() = 0;
    /// The plain text: "<asset name> (<type name>)" unless a subclass gives the value's text.
    virtual std::string ToString();
    /// The text with a format string; by default the plain text, the format ignored.
    virtual std::string ToString(std::string_view format);

    /// The soft-reboot step of the phase `SaveDataClear`: calls `Clear` on every variable in memory, loaded or not,
    /// enabled or not. Each variable is cleared even when another's `Clear` throws; the first exception is rethrown
    /// afterwards.
    static void OnReboot();

protected:
    /// Enters the variable into the list of variables in memory.
    AVariable();

    /// Removes one entry of an untyped subscriber.
    virtual void RemoveOnChangeEvent(const OnChangedHandler& handler) = 0;
    /// Appends an untyped subscriber.
    virtual void AddOnChangeEvent(const OnChangedHandler& handler) = 0;
    /// Tells the change subscribers.
    virtual void DispatchChangeEvent() = 0;
};

/// A variable of a T: one ordered list of change subscribers, the value's storage and the untyped access. Subclasses
/// say how the value is read and written; one that changes the value calls `DispatchChangeEvent` after storing it.
template <class T> class AVariable<T> : public AVariable<>, public virtual IVariable<T>
{
public:
    using OnChangedTypedHandler = typename IVariable<T>::OnChangedTypedHandler;
    using AVariable<>::AddOnChangedEvent;
    using AVariable<>::RemoveOnChangedEvent;
    using AVariable<>::ToString;

    void AddOnChangedEvent(const OnChangedTypedHandler& handler) final { _onChangedEvent.Add(handler); }
    void RemoveOnChangedEvent(const OnChangedTypedHandler& handler) final { _onChangedEvent.Remove(handler); }

    T GetValue() override = 0;
    void SetValue(T value) override = 0;

    /// Converts the object to T and sets it; InvalidCastException (nothing changed) when it holds no T. An absent
    /// object sets an absent reference value.
    void SetObjectValue(const Engine::Any& value) override { SetValue(ConvertObject(value)); }
    Engine::Any GetObjectValue() override { return Engine::Any(GetValue()); }

    /// `DispatchChangeEvent` without any change.
    void ForceUpdate() override { DispatchChangeEvent(); }
    /// Empties `OnChangedEvent`.
    void Clear() override { _onChangedEvent.Clear(); }
    /// The engine disabled the asset: PlayModeEnded, then `OnChangedEvent` is emptied.
    void OnDisable() override
    {
        AVariable<>::OnDisable();
        _onChangedEvent.Clear();
    }

    /// How many entries `OnChangedEvent` holds.
    int OnChangedEventCount() const { return _onChangedEvent.Count(); }

protected:
    AVariable() = default;

    void AddOnChangeEvent(const typename IVariable<>::OnChangedHandler& handler) override
    {
        _onChangedEvent.Add(handler);
    }
    void RemoveOnChangeEvent(const typename IVariable<>::OnChangedHandler& handler) override
    {
        _onChangedEvent.Remove(handler);
    }
    /// Calls every `OnChangedEvent` subscriber in order with this variable.
    void DispatchChangeEvent() override { _onChangedEvent.Dispatch(*this); }

    /// The run-time value; not authored, so it starts at T's default.
    T _value{};

private:
    static T ConvertObject(const Engine::Any& value)
    {
        if (value.Is<T>())
            return value.As<T>();
        if constexpr (VariableValueEqualityDetail::IsSharedPtr<T>::value)
        {
            if (value.IsNull())
                return T{};
        }
        throw Engine::InvalidCastException("Unable to cast object of type '" + Engine::TypeName(value.Type()) +
                                           "' to type '" + Engine::TypeName<T>() + "'.");
    }

    VariableChangeList<T> _onChangedEvent;
};

} // namespace Vesk::DataStructures::Variables
