/*
 * Runs the untyped listeners of an argument-less signal, persistent ones before once-only ones,
 * and provides the shared exception report that SafeSignal<> passes to its guarded calls.
 */
#include "core/signals/BaseSafeSignal.h"

#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Signals
{

Engine::ListenerSet<void(const std::exception_ptr&)> BaseSafeSignal::OnExceptionEvent;

void BaseSafeSignal::AddListener(const Engine::BaseSignalListener& callback) { BaseListener.AddUnique(callback); }

void BaseSafeSignal::AddOnce(const Engine::BaseSignalListener& callback) { OnceBaseListener.AddUnique(callback); }

void BaseSafeSignal::RemoveListener(const Engine::BaseSignalListener& callback) { BaseListener.Remove(callback); }

void BaseSafeSignal::Dispatch(const std::vector<Engine::Any>& args)
{
    Engine::IBaseSignal& self = *this;
    // A false answer from the set ends the dispatch at once, before another member of this signal
    // is touched.
    if (!BaseListener.Empty() && !BaseListener.Invoke(self, args))
        return;
    if (!OnceBaseListener.Empty())
    {
        if (!OnceBaseListener.Invoke(self, args))
            return;
        // Reached only if every call returned normally; after an exception the once listeners stay
        // for the next dispatch.
        OnceBaseListener.Clear();
    }
}

void BaseSafeSignal::RemoveAllListeners()
{
    BaseListener.Clear();
    OnceBaseListener.Clear();
}

std::vector<std::type_index> BaseSafeSignal::GetTypes() const { return {}; }

void BaseSafeSignal::LogException(const std::exception_ptr& error)
{
    // Logged first, so the record exists even if a subscriber throws.
    VDEBUG_LOG_ERROR(Engine::DescribeException(error));
    if (!OnExceptionEvent.Empty())
        OnExceptionEvent.Invoke(error);
}

} // namespace Vesk::Utils::Signals
