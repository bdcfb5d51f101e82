#pragma once

// The handler types of observable values.

#include "platform/signals/Delegate.h"

namespace Vesk::DataStructures::Observables
{

template <class T> class IObservable;

/// A change handler: the value just written and the one read before it.
template <class T> using ValueChanged = Engine::Delegate<void(const T& value, const T& previousValue)>;
/// A disposal handler: the observable being disposed.
template <class T> using Disposed = Engine::Delegate<void(IObservable<T>& observable)>;
/// Reads the value behind a getter/setter observable.
template <class T> using Getter = Engine::Delegate<T()>;
/// Writes the value behind a getter/setter observable.
template <class T> using Setter = Engine::Delegate<void(const T& newValue)>;

} // namespace Vesk::DataStructures::Observables
