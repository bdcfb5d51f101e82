#pragma once

#include "platform/signals/IBaseSignal.h"

namespace Engine
{

/// A signal with typed listeners, seen without its arity.
class ISignal : public virtual IBaseSignal
{
public:
    /// The `listener` property: the persistent typed listeners as a boxed DelegateList, null when there are none.
    virtual Any listener() = 0;
    /// Replaces the persistent typed listeners with a boxed DelegateList or Delegate of the signal's
    /// listener type (null empties them); any other value fails with an invalid-cast error.
    virtual void SetListener(const Any& value) = 0;
    /// Empties every listener set of the signal (typed, once and base).
    virtual void RemoveAllListeners() = 0;
};

} // namespace Engine
