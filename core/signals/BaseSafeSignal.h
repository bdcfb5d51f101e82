#pragma once

#include <exception>
#include <typeindex>
#include <vector>

#include "platform/object/Any.h"
#include "platform/signals/IBaseSignal.h"
#include "platform/signals/ListenerSet.h"

namespace Vesk::Utils::Signals
{

/// The base of the argument-less safe signal: its base listeners and the exception event that every
/// safe signal without arguments reports to. Not copyable.
class BaseSafeSignal : public virtual Engine::IBaseSignal
{
public:
    /// A listener set of base listeners.
    using BaseListenerSet = Engine::ListenerSet<void(Engine::IBaseSignal&, const std::vector<Engine::Any>&)>;
    /// A subscriber of OnExceptionEvent.
    using ExceptionListener = Engine::Delegate<void(const std::exception_ptr&)>;

    BaseSafeSignal() = default;
    ~BaseSafeSignal() override = default;
    BaseSafeSignal(const BaseSafeSignal&) = delete;
    BaseSafeSignal& operator=(const BaseSafeSignal&) = delete;

    /// Told of every exception a listener of an argument-less safe signal throws (after it is logged).
    static Engine::ListenerSet<void(const std::exception_ptr&)> OnExceptionEvent;

    /// Persistent base listeners; its Add/Remove are the raw (atomic) add and remove.
    BaseListenerSet BaseListener;
    /// Base listeners for the next dispatch only.
    BaseListenerSet OnceBaseListener;

    /// Adds a base listener unless an equal one is there.
    void AddListener(const Engine::BaseSignalListener& callback) override;
    /// Adds a base listener for the next dispatch only, unless an equal one is there.
    void AddOnce(const Engine::BaseSignalListener& callback) override;
    /// Removes a persistent base listener (its last occurrence); once base listeners are kept.
    void RemoveListener(const Engine::BaseSignalListener& callback) override;
    /// Calls the base listeners, then the once base listeners (then dropped), unprotected.
    void Dispatch(const std::vector<Engine::Any>& args) override;
    /// Empties both base listener sets; subclasses extend it with their own sets.
    virtual void RemoveAllListeners();
    /// No parameters.
    std::vector<std::type_index> GetTypes() const override;

    /// Logs a listener's exception as an error, then tells every OnExceptionEvent subscriber (unprotected).
    static void LogException(const std::exception_ptr& error);
};

} // namespace Vesk::Utils::Signals
