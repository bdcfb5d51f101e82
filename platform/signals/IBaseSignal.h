#pragma once

#include <typeindex>
#include <vector>

#include "platform/object/Any.h"
#include "platform/signals/Delegate.h"

namespace Engine
{

class IBaseSignal;

/// A listener of the base form: told of every dispatch with the signal and its arguments, boxed in order.
using BaseSignalListener = Delegate<void(IBaseSignal& signal, const std::vector<Any>& args)>;

/// What every signal offers whatever its arity: base listeners, the parameter types, and a dispatch
/// of base listeners with boxed arguments.
class IBaseSignal
{
public:
    virtual ~IBaseSignal() = default;

    /// Adds a base listener unless an equal one is already there.
    virtual void AddListener(const BaseSignalListener& callback) = 0;
    /// Adds a base listener for the next dispatch only, unless an equal one is already there.
    virtual void AddOnce(const BaseSignalListener& callback) = 0;
    /// Removes a persistent base listener (once base listeners stay until the next dispatch).
    virtual void RemoveListener(const BaseSignalListener& callback) = 0;
    /// The signal's parameter types, in order (a new list each call).
    virtual std::vector<std::type_index> GetTypes() const = 0;
    /// Calls the base listeners, then the once base listeners (which are then dropped), with these arguments.
    virtual void Dispatch(const std::vector<Any>& args) = 0;
};

} // namespace Engine
