#pragma once

#include <utility>

#include "data/observables/IObservable.h"
#include "platform/object/Object.h"
#include "platform/signals/ListenerSet.h"

namespace Vesk::DataStructures::Observables
{

/// The handler lists and the write rule shared by every observable. A notification calls the handlers as the
/// list stood when it began, in the order they were added; a handler's exception ends it and reaches the writer.
template <class T> class AObservable : public Engine::Object, public IObservable<T>
{
public:
    /// The observed value's type.
    using ValueType = T;

    /// The current value (GetValue).
    T Value() const override { return GetValue(); }
    /// Reads the previous value, stores the new one and, when StoreValue reports a change, calls the change
    /// handlers with (the value written, the previous value).
    void SetValue(T value) override
    {
        T previousValue = GetValue();
        if (StoreValue(value))
            Notify(value, previousValue);
    }
    /// The current value, as the documented conversion gives it.
    operator T() const { return Value(); }

    void AddOnChange(const ValueChanged<T>& handler) override { _onChange.Add(handler); }
    void RemoveOnChange(const ValueChanged<T>& handler) override { _onChange.Remove(handler); }
    void AddOnDisposed(const Disposed<T>& handler) override { _onDisposed.Add(handler); }
    void RemoveOnDisposed(const Disposed<T>& handler) override { _onDisposed.Remove(handler); }

    /// Calls the change handlers with (current value, current value); reads nothing when there are none.
    void ForceNotify() override
    {
        if (_onChange.Empty())
            return;
        const T current = GetValue();
        Notify(current, current);
    }

    bool IsDisposed() const override { return _isDisposed; }

    /// Tells the disposal handlers, drops every handler, and stores T's default without notifying anyone.
    void Dispose() override
    {
        DisposeHandlers();
        StoreValue(T{});
    }

protected:
    AObservable() = default;

    /// Stores `newValue`; true when the change handlers are to be told.
    virtual bool StoreValue(const T& newValue) = 0;
    /// Reads the current value.
    virtual T GetValue() const = 0;

    /// The first three steps of disposal: tell the disposal handlers, empty both lists, mark disposed.
    void DisposeHandlers()
    {
        const auto disposedHandlers = _onDisposed.Load();
        for (const auto& handler : disposedHandlers)
            handler(*this);
        _onDisposed.Clear();
        _onChange.Clear();
        _isDisposed = true;
    }

private:
    void Notify(const T& value, const T& previousValue)
    {
        // Walks the list it read: handlers added or removed on the way count from the next notification on.
        const auto handlers = _onChange.Load();
        for (const auto& handler : handlers)
            handler(value, previousValue);
    }

    Engine::ListenerSet<void(const T&, const T&)> _onChange;
    Engine::ListenerSet<void(IObservable<T>&)> _onDisposed;
    bool _isDisposed = false;
};

} // namespace Vesk::DataStructures::Observables
