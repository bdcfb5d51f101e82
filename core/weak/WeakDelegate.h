#pragma once

#include <string>
#include <utility>

#include "core/weak/AWeakDelegate.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::Delegates
{

namespace WeakDelegateDetail
{
/// Throws the object-disposed error of a dead weak delegate.
[[noreturn]] void ThrowDisposedTarget();

/// Builds the callable that Invoke answers.
template <class T> struct Invoker;
template <class R, class... Args> struct Invoker<Engine::Delegate<R(Args...)>>
{
    using Callable = Engine::Delegate<R(Args...)>;
    static Callable Make(const Callable& weak)
    {
        return Callable([weak](Args... args) -> R { return weak(std::forward<Args>(args)...); });
    }
};
} // namespace WeakDelegateDetail

/// A member function on a target object held only weakly: it can be called while the target lives and
/// never extends its life. T is a delegate type (`Engine::Delegate<void(int)>`). Immutable.
template <class T> class WeakDelegate : public AWeakDelegate
{
    static_assert(WeakDelegateDetail::IsDelegate<T>, "WeakDelegate<T>: T is not of type Delegate");

public:
    /// The delegate type.
    using Callable = T;

    /// Watches the target of `action` weakly. A lambda or function object is refused with
    /// InvalidOperationException; a free function, an empty delegate or a plain pointer target without
    /// an owning Ptr gives a weak delegate that is dead from the start.
    explicit WeakDelegate(const T& action)
    {
        if (action.Kind() == Engine::DelegateKind::Functor)
            WeakDelegateDetail::ThrowClosure();
        if (action.Kind() == Engine::DelegateKind::Method)
            _method = action.ToWeak();
    }

    /// Whether the target object still lives (not released, not destroyed).
    bool IsAlive() const { return _method.Kind() == Engine::DelegateKind::Method && _method.IsTargetAlive(); }

    /// A fresh callable of the member function on the target; ObjectDisposedException once it is dead.
    T Invoke() const
    {
        if (!IsAlive())
            WeakDelegateDetail::ThrowDisposedTarget();
        return WeakDelegateDetail::Invoker<T>::Make(_method);
    }

    /// Calls the member function when the target lives; answers whether it was called.
    template <class... CallArgs> bool InvokeIfAlive(CallArgs&&... args) const
    {
        if (!IsAlive())
            return false;
        _method(std::forward<CallArgs>(args)...);
        return true;
    }

    /// True when alive and `other` calls the same member function on the very same target object.
    bool IsSameAs(const T& other) const
    {
        return IsAlive() && other.Kind() == Engine::DelegateKind::Method && _method == other;
    }

    /// The overload above for a T; false for any other callable.
    template <class U> bool IsSameAs(const U& other) const
    {
        if constexpr (std::is_same_v<std::decay_t<U>, T>)
            return IsSameAs(static_cast<const T&>(other));
        else
            return false;
    }

    /// Same as AWeakDelegate::Wrap<T>.
    static T Wrap(const T& action, const DisposedCallback& ifDisposed)
    {
        return AWeakDelegate::Wrap<T>(action, ifDisposed);
    }

private:
    // The target (held weakly) and the member function's identity; empty when dead from the start.
    T _method;
};

} // namespace Vesk::Core::Delegates
