#pragma once

#include "core/weak/ABaseWeakEvent.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::Events
{

/// A weak event with zero to four arguments (`WeakEvent<T1,T2,T3,T4>`; `WeakEvent<>` has none).
template <class... Args> class WeakEvent : public ABaseWeakEvent<Engine::Delegate<void(Args...)>>
{
    static_assert(sizeof...(Args) <= 4, "weak events take at most four arguments");

public:
    /// The listener type.
    using Callback = Engine::Delegate<void(Args...)>;

    WeakEvent() = default;

    /// Calls every live listener with the arguments, the most recently registered first. A listener
    /// whose target dies during the dispatch is skipped; a listener's exception ends the dispatch and
    /// reaches the caller.
    void Dispatch(Args... args)
    {
        // Held for the walk, which touches nothing else: a listener may even destroy the event.
        const auto listeners = this->ShareDelegates();
        if (!listeners)
            return;
        for (auto listener = listeners->rbegin(); listener != listeners->rend(); ++listener)
            listener->InvokeIfAlive(args...);
    }
};

} // namespace Vesk::Core::Events
