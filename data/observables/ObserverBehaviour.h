#pragma once

#include "data/observables/IObserver.h"
#include "data/observables/ObserverLink.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::DataStructures::Observables
{

/// An observer as a scene component, with the same behaviour as Observer<T>. Enabling, disabling or destroying
/// its object changes nothing by itself: a concrete component calls Observe, StopObserving or Dispose. Once the
/// component is destroyed its change handler is no longer called; when its memory goes it unsubscribes.
template <class T> class ObserverBehaviour : public Engine::MonoBehaviour, public IObserver<T>
{
public:
    bool TryGetObservedValue(T& value) const override { return _observableWeakReference.TryGetObservedValue(value); }
    bool TrySetObservedValue(const T& value) override { return _observableWeakReference.TrySetObservedValue(value); }
    void Observe(const Engine::Ptr<IObservable<T>>& observable) override
    {
        _observableWeakReference.Observe(observable, this, &ObserverBehaviour::OnValueChanged,
                                         &ObserverBehaviour::OnObservableDisposed);
    }
    void StopObserving() override { _observableWeakReference.StopObserving(); }
    void Dispose() override { StopObserving(); }

    /// Subscribed to the observable's disposal: stops observing.
    void OnObservableDisposed(IObservable<T>& /*observable*/) { StopObserving(); }

protected:
    /// Called with the arguments of each change notification of the observed value.
    virtual void OnValueChanged(const T& newValue, const T& oldValue) = 0;

private:
    ObserverLink<T> _observableWeakReference;
};

} // namespace Vesk::DataStructures::Observables
