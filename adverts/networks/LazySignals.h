#pragma once

// The network adapters make each signal on its first access and raise only those somebody has asked for.

#include <memory>
#include <utility>

namespace Vesk::Adverts
{

/// The signal, made on first access.
template <class S> S& LazySignal(std::unique_ptr<S>& signal)
{
    if (!signal)
        signal = std::make_unique<S>();
    return *signal;
}

/// Raises the signal when it was made; nobody can listen to one that was not.
template <class S, class... A> void RaiseLazySignal(const std::unique_ptr<S>& signal, A&&... args)
{
    if (signal)
        signal->Dispatch(std::forward<A>(args)...);
}

/// Takes every listener off the signal and drops it.
template <class S> void DropLazySignal(std::unique_ptr<S>& signal)
{
    if (signal)
        signal->RemoveAllListeners();
    signal.reset();
}

} // namespace Vesk::Adverts
