#pragma once

#include <utility>

#include "data/observables/IObservable.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::Observables
{

/// An observer's subscription to one observable: the observable held without keeping it alive, and the two
/// handlers it added there. Going out of scope unsubscribes, so no observable calls an observer that is gone.
template <class T> class ObserverLink
{
public:
    ObserverLink() = default;
    ObserverLink(const ObserverLink&) = delete;
    ObserverLink& operator=(const ObserverLink&) = delete;
    ~ObserverLink() { StopObserving(); }

    /// Stops observing, then, for a present observable, subscribes the owner's change handler and disposal
    /// handler and keeps a non-owning reference. An owner held by a Ptr is bound weakly, so a notification that
    /// is already running skips it once it is gone.
    template <class TOwner>
    void Observe(const Engine::Ptr<IObservable<T>>& observable, TOwner* owner,
                 void (TOwner::*onChange)(const T&, const T&), void (TOwner::*onDisposed)(IObservable<T>&))
    {
        StopObserving();
        if (!observable)
            return;
        ValueChanged<T> changeHandler;
        Disposed<T> disposedHandler;
        if (Engine::Ptr<TOwner> self = std::dynamic_pointer_cast<TOwner>(owner->weak_from_this().lock()))
        {
            changeHandler = ValueChanged<T>::BindWeak(self, onChange);
            disposedHandler = Disposed<T>::BindWeak(self, onDisposed);
        }
        else
        {
            changeHandler = ValueChanged<T>::Bind(owner, onChange);
            disposedHandler = Disposed<T>::Bind(owner, onDisposed);
        }
        observable->AddOnChange(changeHandler);
        observable->AddOnDisposed(disposedHandler);
        _observable = observable;
        _changeHandler = std::move(changeHandler);
        _disposedHandler = std::move(disposedHandler);
        _hasReference = true;
    }

    /// Removes both handlers from the observable while it exists, then forgets it.
    void StopObserving()
    {
        if (!_hasReference)
            return;
        if (Engine::Ptr<IObservable<T>> observable = _observable.lock())
        {
            observable->RemoveOnChange(_changeHandler);
            observable->RemoveOnDisposed(_disposedHandler);
        }
        _observable.reset();
        _changeHandler = {};
        _disposedHandler = {};
        _hasReference = false;
    }

    /// The observed value while the observable exists; otherwise false with T's default.
    bool TryGetObservedValue(T& value) const
    {
        if (Engine::Ptr<IObservable<T>> observable = _observable.lock())
        {
            value = observable->Value();
            return true;
        }
        value = T{};
        return false;
    }

    /// Writes the observed value while the observable exists; otherwise false.
    bool TrySetObservedValue(const T& value)
    {
        Engine::Ptr<IObservable<T>> observable = _observable.lock();
        if (!observable)
            return false;
        observable->SetValue(value);
        return true;
    }

private:
    Engine::Weak<IObservable<T>> _observable;
    ValueChanged<T> _changeHandler;
    Disposed<T> _disposedHandler;
    bool _hasReference = false;
};

} // namespace Vesk::DataStructures::Observables
