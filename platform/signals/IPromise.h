#pragma once

#include "platform/signals/IBasePromise.h"

namespace Engine
{

/// A promise fulfilled once with zero to four values.
template <class... Args> class IPromise : public virtual IBasePromise
{
public:
    /// The value listener type.
    using Callback = Delegate<void(Args...)>;

    /// Pending: adds the listener (unique). Fulfilled: calls it at once with the values. Failed: ignores it.
    virtual IPromise& Then(const Callback& listener) = 0;
    /// Fulfils a pending promise with these values; a settled promise ignores it.
    virtual void Dispatch(Args... values) = 0;
    /// Removes a value listener.
    virtual void RemoveListener(const Callback& listener) = 0;
};

} // namespace Engine
