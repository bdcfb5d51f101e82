#pragma once

#include "data/observables/IObservable.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::Observables
{

/// Watches one observable at a time without keeping it alive.
template <class T> class IObserver
{
public:
    virtual ~IObserver() = default;

    /// The observed value while the observable exists: true with its value; otherwise false with T's default.
    virtual bool TryGetObservedValue(T& value) const = 0;
    /// Writes the observed value while the observable exists (which may notify this observer too); false otherwise.
    virtual bool TrySetObservedValue(const T& value) = 0;
    /// Stops observing, then subscribes to `observable` (none: observes nothing).
    virtual void Observe(const Engine::Ptr<IObservable<T>>& observable) = 0;
    /// Unsubscribes from the observed observable and forgets it.
    virtual void StopObserving() = 0;
    /// Same as StopObserving.
    virtual void Dispose() = 0;
};

} // namespace Vesk::DataStructures::Observables
