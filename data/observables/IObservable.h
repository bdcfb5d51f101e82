#pragma once

#include "data/observables/ObservableDelegates.h"

namespace Vesk::DataStructures::Observables
{

/// A value that tells its subscribers when it changes.
template <class T> class IObservable
{
public:
    virtual ~IObservable() = default;

    /// The current value.
    virtual T Value() const = 0;
    /// Writes the value; the change handlers are told when the observable counts it as a change.
    virtual void SetValue(T value) = 0;
    /// Adds a change handler (a second add of the same handler calls it twice).
    virtual void AddOnChange(const ValueChanged<T>& handler) = 0;
    /// Removes the most recently added equal change handler.
    virtual void RemoveOnChange(const ValueChanged<T>& handler) = 0;
    /// Adds a disposal handler.
    virtual void AddOnDisposed(const Disposed<T>& handler) = 0;
    /// Removes the most recently added equal disposal handler.
    virtual void RemoveOnDisposed(const Disposed<T>& handler) = 0;
    /// Calls the change handlers with (current value, current value).
    virtual void ForceNotify() = 0;
    /// True once Dispose ran.
    virtual bool IsDisposed() const = 0;
    /// Tells the disposal handlers, then drops every handler.
    virtual void Dispose() = 0;
};

} // namespace Vesk::DataStructures::Observables
