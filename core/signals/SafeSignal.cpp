/*
 * Implements the argument-less safe signal: typed listeners run first, each in its own guard, then
 * once-listeners, then the untyped listeners of BaseSafeSignal. Exceptions from typed listeners go
 * to BaseSafeSignal::LogException, which also raises the shared event.
 */
#include "core/signals/SafeSignal.h"

#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Signals
{

void SafeSignalDetail::LogListenerException(const std::exception_ptr& error)
{
    VDEBUG_LOG_ERROR(Engine::DescribeException(error));
}

void SafeSignal<>::AddListener(const Callback& callback) { Listener.AddUnique(callback); }

void SafeSignal<>::AddOnce(const Callback& callback) { OnceListener.AddUnique(callback); }

void SafeSignal<>::RemoveListener(const Callback& callback)
{
    if (!Listener.Empty())
        Listener.Remove(callback);
}

void SafeSignal<>::Dispatch()
{
    // False means a listener destroyed the set, so no member may be touched after it.
    if (!SafeSignalDetail::CallSafely(Listener, &BaseSafeSignal::LogException))
        return;
    if (!OnceListener.Empty())
    {
        if (!SafeSignalDetail::CallSafely(OnceListener, &BaseSafeSignal::LogException))
            return;
        // Emptied after the calls: a once-listener added by a once-listener is dropped unseen.
        OnceListener.Clear();
    }
    // Outside the guards: an exception here reaches the caller, with the once-listeners already
    // emptied.
    BaseSafeSignal::Dispatch(Engine::BaseSignal::NoArgs());
}

void SafeSignal<>::RemoveAllListeners()
{
    Listener.Clear();
    OnceListener.Clear();
    BaseSafeSignal::RemoveAllListeners();
}

std::vector<std::type_index> SafeSignal<>::GetTypes() const { return {}; }

Engine::Any SafeSignal<>::listener()
{
    // Reading therefore changes the signal: afterwards Listener is no longer empty and holds the
    // do-nothing delegate.
    if (Listener.Empty())
        Listener.Store(CallbackList(DoNothing()));
    return Engine::Any(Listener.Load());
}

void SafeSignal<>::SetListener(const Engine::Any& value)
{
    if (value.IsNull())
        Listener.Clear();
    else if (const Callback* single = value.Peek<Callback>())
        Listener.Store(CallbackList(*single));
    else
        Listener.Store(value.As<CallbackList>());
}

const SafeSignal<>::Callback& SafeSignal<>::DoNothing()
{
    static const Callback noop([] {});
    return noop;
}

} // namespace Vesk::Utils::Signals
