#pragma once

#include <exception>

#include "platform/signals/Delegate.h"

namespace Engine
{

/// Where a promise stands. A new promise is Pending.
enum class PromiseState
{
    Fulfilled = 0,
    Failed = 1,
    Pending = 2,
};

/// The part of a promise that does not depend on its values: progress, failure, finally, state.
class IBasePromise
{
public:
    virtual ~IBasePromise() = default;

    /// Adds a progress listener (unique), whatever the state.
    virtual IBasePromise& Progress(const Delegate<void(float)>& listener) = 0;
    /// Adds a fail listener (unique); on a failed promise calls it at once with the exception instead.
    virtual IBasePromise& Fail(const Delegate<void(std::exception_ptr)>& listener) = 0;
    /// Adds a finally listener (unique) while pending; on a settled promise calls it at once instead.
    virtual IBasePromise& Finally(const Delegate<void()>& listener) = 0;
    /// Fails the promise with this exception: fail listeners, then finally listeners, then all are removed.
    virtual void ReportFail(std::exception_ptr exception) = 0;
    /// Tells the progress listeners of this value (any value, in any state).
    virtual void ReportProgress(float progress) = 0;
    /// Removes every listener of the promise.
    virtual void RemoveAllListeners() = 0;
    /// Removes the progress listeners.
    virtual void RemoveProgressListeners() = 0;
    /// Removes the fail listeners.
    virtual void RemoveFailListeners() = 0;
    /// The number of value (then) listeners waiting.
    virtual int ListenerCount() = 0;
    /// The current state.
    virtual PromiseState State() const = 0;
};

} // namespace Engine
