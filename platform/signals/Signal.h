#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "platform/signals/BaseSignal.h"
#include "platform/signals/ISignal.h"

namespace Engine
{

/// A typed signal with zero to four arguments: persistent listeners, listeners called once, and the
/// base listeners of BaseSignal. A dispatch calls the listeners, then the once-listeners (then emptied),
/// then the base listeners with the arguments boxed; nothing is caught. Each set is read when its
/// turn comes and walked as read: a listener added during a dispatch waits for the next one, a listener
/// removed during a dispatch still runs in it if not yet reached.
template <class... Args> class Signal : public BaseSignal, public ISignal
{
    static_assert(sizeof...(Args) <= 4, "signals take at most four arguments");

public:
    /// The typed listener.
    using Callback = Delegate<void(Args...)>;
    /// The listener set type.
    using CallbackSet = ListenerSet<void(Args...)>;
    /// The value of a listener set.
    using CallbackList = DelegateList<void(Args...)>;

    using BaseSignal::AddListener;
    using BaseSignal::AddOnce;
    using BaseSignal::Dispatch;
    using BaseSignal::RemoveListener;
    using BaseSignal::RemoveOnce;

    /// Persistent listeners; its Add/Remove are the raw (atomic) add and remove.
    CallbackSet Listener;
    /// Listeners for the next dispatch only.
    CallbackSet OnceListener{&_otherListeners};

    /// Adds a persistent listener unless an equal one is there.
    void AddListener(Callback callback) { Listener.AddUnique(std::move(callback)); }
    /// Adds a listener for the next dispatch only, unless an equal one is there.
    void AddOnce(Callback callback) { OnceListener.AddUnique(std::move(callback)); }
    /// Removes a persistent listener (its last occurrence); once-listeners are kept.
    void RemoveListener(const Callback& callback) { Listener.Remove(callback); }
    /// Removes a once-listener before it runs.
    void RemoveOnce(const Callback& callback) { OnceListener.Remove(callback); }

    /// Calls the listeners, then the once-listeners (then emptied), then the base listeners.
    virtual void Dispatch(Args... args) { DispatchWalk<false>(args...); }
    /// Dispatch inlined into the caller, the end of the walk too, for a signal known to be of this very class (a
    /// member, not a subclass's Dispatch): a hot caller saves the calls and keeps its arguments in registers.
    [[gnu::always_inline]] void DispatchInline(Args... args) { DispatchWalk<true>(args...); }

    /// True when a dispatch would call somebody (a hint under concurrent change, as Empty is).
    bool HasListeners() const { return !Listener.Empty() || !OnceListener.Empty() || HasBaseListeners(); }
    /// True when a dispatch would call just the one persistent listener for which `match` answers true: its
    /// owner may then do that listener's work itself. Only ever true on the thread that walks the signal.
    template <class Match> [[gnu::always_inline]] bool CallsOnly(Match&& match) const
    {
        return Listener.HoldsOnly(match) && !HasOtherListeners();
    }
    /// CallsOnly, remembered in `verifiedAt` (NotVerified at first) for a caller that asks the same `match` again and
    /// again: the change count of the persistent listeners when it last answered true. While they have not changed
    /// since, the answer is true, read without the listeners (so on any thread).
    template <class Match> [[gnu::always_inline]] bool CallsOnly(Match&& match, uint64_t& verifiedAt) const
    {
        if (HasOtherListeners())
            return false;
        // Read first: a change after it moves the count away from what is remembered.
        const uint64_t changes = Listener.Changes();
        if (changes == verifiedAt) [[likely]]
            return true;
        if (!Listener.HoldsOnly(match))
            return false;
        verifiedAt = changes;
        return true;
    }

    /// Empties the listeners, the once-listeners and both base listener sets.
    void RemoveAllListeners() override
    {
        Listener.Clear();
        OnceListener.Clear();
        BaseSignal::RemoveAllListeners();
    }

    /// The parameter types in order.
    std::vector<std::type_index> GetTypes() const override { return {std::type_index(typeid(Args))...}; }

    /// The `listener` property: the persistent listeners as a boxed CallbackList, null when empty.
    Any listener() override
    {
        if (Listener.Empty())
            return Any();
        return Any(Listener.Load());
    }

    /// Replaces the persistent listeners with a boxed CallbackList or Callback; null empties them.
    /// Another value fails with an invalid-cast error and changes nothing.
    void SetListener(const Any& value) override
    {
        if (value.IsNull())
            Listener.Clear();
        else if (const Callback* single = value.Peek<Callback>())
            Listener.Store(CallbackList(*single));
        else
            Listener.Store(value.As<CallbackList>());
    }

private:
    template <bool InlineLeave> [[gnu::always_inline]] void DispatchWalk(Args... args)
    {
        // Each walk covers the set as it was when the walk began: listeners may change it meanwhile. A
        // listener that destroys the signal ends the dispatch after the walk under way.
        if (!(InlineLeave ? Listener.InvokeInline(args...) : Listener.Invoke(args...)))
            return;
        if (HasOtherListeners()) [[unlikely]]
            DispatchOnceAndBase(args...);
    }

    // True unless the once-listeners and both base listener sets are all empty (a hint under concurrent change, as
    // Empty is).
    [[gnu::always_inline]] bool HasOtherListeners() const
    {
        return _otherListeners.load(std::memory_order_acquire) != 0;
    }

    // Out of line: most signals have neither, and the boxing would weigh on every dispatch.
    [[gnu::noinline]] void DispatchOnceAndBase(Args... args)
    {
        if (!OnceListener.Empty())
        {
            if (!OnceListener.Invoke(args...))
                return;
            OnceListener.Clear();
        }
        if (HasBaseListeners())
            BaseSignal::Dispatch(std::vector<Any>{Any(args)...});
    }
};

} // namespace Engine
