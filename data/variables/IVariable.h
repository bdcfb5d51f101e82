#pragma once

#include "platform/object/Any.h"
#include "platform/signals/Delegate.h"

namespace Vesk::DataStructures::Variables
{

/// `IVariable<>` is the untyped variable contract; `IVariable<T>` the contract for a value of type T.
template <class... T> class IVariable;

/// A value holder that tells its subscribers when the value changes, for code that does not know the value's type.
template <> class IVariable<>
{
public:
    /// A change subscriber that sees the variable untyped.
    using OnChangedHandler = Engine::Delegate<void(IVariable<>& variable)>;

    virtual ~IVariable() = default;

    /// Subscribes to `OnChangedEvent`; the subscriber shares one ordered list with the typed ones.
    virtual void AddOnChangedEvent(const OnChangedHandler& handler) = 0;
    /// Removes the most recently added entry of this subscriber.
    virtual void RemoveOnChangedEvent(const OnChangedHandler& handler) = 0;
    /// The untyped `SetValue`: converts the object to the value's type (InvalidCastException when it is none).
    virtual void SetObjectValue(const Engine::Any& value) = 0;
    /// The untyped `GetValue`: the value boxed.
    virtual Engine::Any GetObjectValue() = 0;
};

/// A variable holding a T.
template <class T> class IVariable<T> : public virtual IVariable<>
{
public:
    /// A change subscriber that sees the variable typed.
    using OnChangedTypedHandler = Engine::Delegate<void(IVariable<T>& variable)>;

    using IVariable<>::AddOnChangedEvent;
    using IVariable<>::RemoveOnChangedEvent;

    /// Subscribes to `OnChangedEvent`.
    virtual void AddOnChangedEvent(const OnChangedTypedHandler& handler) = 0;
    /// Removes the most recently added entry of this subscriber.
    virtual void RemoveOnChangedEvent(const OnChangedTypedHandler& handler) = 0;
    /// Stores the value; the subscribers are told when it changed.
    virtual void SetValue(T value) = 0;
    /// The current value.
    virtual T GetValue() = 0;
};

} // namespace Vesk::DataStructures::Variables
