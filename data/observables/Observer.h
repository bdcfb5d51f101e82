#pragma once

#include "data/observables/IObserver.h"
#include "data/observables/ObserverLink.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::Observables
{

/// An observer as a plain object: concrete observers implement OnValueChanged. It does not keep its observable
/// alive, and the observable does not keep it alive either: when the observer goes away it unsubscribes.
template <class T> class Observer : public Engine::Object, public IObserver<T>
{
public:
    bool TryGetObservedValue(T& value) const override { return _observableWeakReference.TryGetObservedValue(value); }
    bool TrySetObservedValue(const T& value) override { return _observableWeakReference.TrySetObservedValue(value); }
    void Observe(const Engine::Ptr<IObservable<T>>& observable) override
    {
        _observableWeakReference.Observe(observable, this, &Observer::OnValueChanged, &Observer::OnObservableDisposed);
    }
    void StopObserving() override { _observableWeakReference.StopObserving(); }
    void Dispose() override { StopObserving(); }

    /// Subscribed to the observable's disposal: stops observing.
    void OnObservableDisposed(IObservable<T>& /*observable*/) { StopObserving(); }

protected:
    Observer() = default;

    /// Called with the arguments of each change notification of the observed value.
    virtual void OnValueChanged(const T& newValue, const T& oldValue) = 0;

private:
    ObserverLink<T> _observableWeakReference;
};

} // namespace Vesk::DataStructures::Observables
