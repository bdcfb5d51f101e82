#pragma once

// Safe signals with zero to four arguments: every listener is called on its own, and one that throws is
// logged while the dispatch goes on.

#include <exception>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/signals/BaseSafeSignal.h"
#include "platform/object/Any.h"
#include "platform/signals/BaseSignal.h"
#include "platform/signals/ISignal.h"
#include "platform/signals/ListenerSet.h"

namespace Vesk::Utils::Signals
{

namespace SafeSignalDetail
{
/// Logs an exception of a listener of a generic safe signal as an error (no exception event).
void LogListenerException(const std::exception_ptr& error);

/// Walks a listener set, calling each delegate inside its own guard; `report` gets what one throws.
/// Answers false when a listener destroyed the set.
template <class Set, class Report, class... Args> bool CallSafely(Set& listeners, Report report, Args&... args)
{
    return listeners.ForEach([&](const auto& callback) {
        try
        {
            callback(args...);
        }
        catch (...)
        {
            report(std::current_exception());
        }
    });
}
} // namespace SafeSignalDetail

/// A safe signal with one to four arguments (`SafeSignal<T,U,V,W>`); `SafeSignal<>` has none.
/// A dispatch calls the persistent listeners, then the once-listeners (read only then, so one added by a
/// persistent listener runs in the same dispatch; emptied afterwards), then the base listeners of the
/// library's base signal with the arguments boxed. Listener exceptions are logged and the dispatch goes
/// on; base listener exceptions leave Dispatch.
template <class... Args> class SafeSignal : public Engine::BaseSignal, public Engine::ISignal
{
    static_assert(sizeof...(Args) <= 4, "safe signals take at most four arguments");

public:
    /// The typed listener.
    using Callback = Engine::Delegate<void(Args...)>;
    /// The listener set type.
    using CallbackSet = Engine::ListenerSet<void(Args...)>;
    /// The value of a listener set.
    using CallbackList = Engine::DelegateList<void(Args...)>;

    using Engine::BaseSignal::AddListener;
    using Engine::BaseSignal::AddOnce;
    using Engine::BaseSignal::Dispatch;
    using Engine::BaseSignal::RemoveListener;

    /// Persistent listeners; its Add/Remove are the raw (atomic) add and remove.
    CallbackSet Listener;
    /// Listeners for the next dispatch only.
    CallbackSet OnceListener;

    /// Adds a persistent listener unless an equal one is there.
    void AddListener(Callback callback) { Listener.AddUnique(std::move(callback)); }
    /// Adds a listener for the next dispatch only, unless an equal one is there.
    void AddOnce(Callback callback) { OnceListener.AddUnique(std::move(callback)); }
    /// Removes a persistent listener (its last occurrence); once-listeners stay until the next dispatch.
    void RemoveListener(const Callback& callback)
    {
        if (!Listener.Empty())
            Listener.Remove(callback);
    }

    /// Calls every listener safely, then the once-listeners, then the base listeners (unprotected).
    void Dispatch(Args... args)
    {
        if (!SafeSignalDetail::CallSafely(Listener, &SafeSignalDetail::LogListenerException, args...))
            return;
        if (!OnceListener.Empty() || HasBaseListeners()) [[unlikely]]
            DispatchOnceAndBase(args...);
    }

    /// Empties the listeners, the once-listeners and both base listener sets.
    void RemoveAllListeners() override
    {
        Listener.Clear();
        OnceListener.Clear();
        Engine::BaseSignal::RemoveAllListeners();
    }

    /// The parameter types in order.
    std::vector<std::type_index> GetTypes() const override { return {std::type_index(typeid(Args))...}; }

    /// The `listener` property: the persistent listeners as a boxed CallbackList. Never empty: reading it
    /// without listeners first stores the class's shared do-nothing listener.
    Engine::Any listener() override
    {
        if (Listener.Empty())
            Listener.Store(CallbackList(DoNothing()));
        return Engine::Any(Listener.Load());
    }

    /// Replaces the persistent listeners with a boxed CallbackList or Callback; null empties them. Another
    /// value fails with an invalid-cast error and changes nothing.
    void SetListener(const Engine::Any& value) override
    {
        if (value.IsNull())
            Listener.Clear();
        else if (const Callback* single = value.Peek<Callback>())
            Listener.Store(CallbackList(*single));
        else
            Listener.Store(value.As<CallbackList>());
    }

    /// The do-nothing listener shared by every signal of this class.
    static const Callback& DoNothing()
    {
        static const Callback noop([](Args...) {});
        return noop;
    }

private:
    // Out of line: most signals have neither, and the boxing would weigh on every dispatch.
    [[gnu::noinline]] void DispatchOnceAndBase(Args... args)
    {
        if (!OnceListener.Empty())
        {
            if (!SafeSignalDetail::CallSafely(OnceListener, &SafeSignalDetail::LogListenerException, args...))
                return;
            // Emptied after the calls: a once-listener added by a once-listener is dropped unseen.
            OnceListener.Clear();
        }
        if (HasBaseListeners())
            Engine::BaseSignal::Dispatch(std::vector<Engine::Any>{Engine::Any(args)...});
    }
};

/// The safe signal without arguments. Its listeners' exceptions are logged and raise OnExceptionEvent.
template <> class SafeSignal<> : public BaseSafeSignal, public Engine::ISignal
{
public:
    /// The typed listener.
    using Callback = Engine::Delegate<void()>;
    /// The listener set type.
    using CallbackSet = Engine::ListenerSet<void()>;
    /// The value of a listener set.
    using CallbackList = Engine::DelegateList<void()>;

    using BaseSafeSignal::AddListener;
    using BaseSafeSignal::AddOnce;
    using BaseSafeSignal::Dispatch;
    using BaseSafeSignal::RemoveListener;

    /// Persistent listeners; its Add/Remove are the raw (atomic) add and remove.
    CallbackSet Listener;
    /// Listeners for the next dispatch only.
    CallbackSet OnceListener;

    /// Adds a persistent listener unless an equal one is there.
    void AddListener(const Callback& callback);
    /// Adds a listener for the next dispatch only, unless an equal one is there.
    void AddOnce(const Callback& callback);
    /// Removes a persistent listener (its last occurrence); once-listeners stay until the next dispatch.
    void RemoveListener(const Callback& callback);

    /// Calls every listener safely, then the once-listeners, then the base listeners without arguments.
    void Dispatch();

    /// Empties the listeners, the once-listeners and both base listener sets.
    void RemoveAllListeners() override;

    /// No parameters.
    std::vector<std::type_index> GetTypes() const override;

    /// The `listener` property; never empty (see the generic form).
    Engine::Any listener() override;
    /// Replaces the persistent listeners with a boxed CallbackList or Callback; null empties them.
    void SetListener(const Engine::Any& value) override;

    /// The do-nothing listener shared by every argument-less safe signal.
    static const Callback& DoNothing();
};

} // namespace Vesk::Utils::Signals
