#pragma once

// Signals that also tell a second group of listeners once, at the end of the frame in which they were
// dispatched, however often that frame dispatched them.

#include <utility>

#include "core/globalmanager/AGame.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/ListenerSet.h"
#include "platform/signals/Signal.h"

namespace Vesk::Core::Utils
{

namespace SignalWithEOFDetail
{
/// What the root object's end-of-frame list holds for a signal: watched weakly, so a signal destroyed
/// before the end of the frame is simply skipped. One per signal, so its callable is found again.
class EOFRelay final : public Engine::Object
{
public:
    /// Relays to `target`, which the owning signal binds to itself.
    explicit EOFRelay(Engine::Delegate<void()> target) : _target(std::move(target)) {}
    /// Runs the owning signal's end-of-frame delivery.
    void Fire() { _target(); }

private:
    Engine::Delegate<void()> _target;
};

/// Schedules the relay's delivery at the coming end of frame when a root object runs, else runs it now.
void Schedule(Engine::Ptr<EOFRelay>& relay, Engine::Delegate<void()> target);
} // namespace SignalWithEOFDetail

/// An end-of-frame signal: `SignalWithEOF<>` without arguments, `SignalWithEOF<T>` with one.
template <class... Args> class SignalWithEOF;

/// The end-of-frame signal without arguments.
template <> class SignalWithEOF<> : public Engine::Signal<>
{
public:
    /// An end-of-frame listener.
    using EOFCallback = Engine::Delegate<void()>;

    using Engine::Signal<>::Dispatch;

    /// The end-of-frame listeners; its Add/Remove are the raw (atomic) add and remove.
    Engine::ListenerSet<void()> EOFListener;

    /// Adds an end-of-frame listener unless an equal one is there.
    void AddEOFListener(const EOFCallback& callback) { EOFListener.AddUnique(callback); }
    /// Removes an end-of-frame listener.
    void RemoveEOFListener(const EOFCallback& callback)
    {
        if (!EOFListener.Empty())
            EOFListener.Remove(callback);
    }

    /// Calls the ordinary, once and base listeners now, and the end-of-frame listeners once at the end of
    /// this frame (at once when no root object runs).
    void Dispatch() override
    {
        Engine::Signal<>::Dispatch();
        SignalWithEOFDetail::Schedule(_relay, EOFCallback::Bind(this, &SignalWithEOF::DispatchOnEOF));
    }

    /// Empties the end-of-frame listeners, then every ordinary, once and base listener.
    void RemoveAllListeners() override
    {
        EOFListener.Clear();
        Engine::Signal<>::RemoveAllListeners();
    }

private:
    void DispatchOnEOF()
    {
        if (!EOFListener.Empty())
            EOFListener.Invoke();
    }

    Engine::Ptr<SignalWithEOFDetail::EOFRelay> _relay;
};

/// The end-of-frame signal with one argument: the end-of-frame listeners get the value of the frame's
/// last dispatch.
template <class T> class SignalWithEOF<T> : public Engine::Signal<T>
{
public:
    /// An end-of-frame listener.
    using EOFCallback = Engine::Delegate<void(T)>;

    using Engine::Signal<T>::Dispatch;

    /// The end-of-frame listeners; its Add/Remove are the raw (atomic) add and remove.
    Engine::ListenerSet<void(T)> EOFListener;

    /// Adds an end-of-frame listener unless an equal one is there.
    void AddEOFListener(const EOFCallback& callback) { EOFListener.AddUnique(callback); }
    /// Removes an end-of-frame listener.
    void RemoveEOFListener(const EOFCallback& callback)
    {
        if (!EOFListener.Empty())
            EOFListener.Remove(callback);
    }

    /// Stores the value, calls the ordinary, once and base listeners now, and the end-of-frame listeners
    /// once at the end of this frame with the last value (at once when no root object runs).
    void Dispatch(T value) override
    {
        _type1 = value;
        Engine::Signal<T>::Dispatch(value);
        SignalWithEOFDetail::Schedule(_relay, Engine::Delegate<void()>::Bind(this, &SignalWithEOF::DispatchOnEOF));
    }

    /// Empties the end-of-frame listeners and forgets the stored value, then removes every ordinary, once
    /// and base listener.
    void RemoveAllListeners() override
    {
        EOFListener.Clear();
        _type1 = T{};
        Engine::Signal<T>::RemoveAllListeners();
    }

private:
    void DispatchOnEOF()
    {
        // Reset before the calls: a listener that dispatches again stores the value for the next frame.
        T value = std::move(_type1);
        _type1 = T{};
        if (!EOFListener.Empty())
            EOFListener.Invoke(value);
    }

    T _type1{};
    Engine::Ptr<SignalWithEOFDetail::EOFRelay> _relay;
};

} // namespace Vesk::Core::Utils
