#pragma once

#include <type_traits>
#include <utility>

#include "platform/diagnostics/Exceptions.h"
#include "platform/signals/Delegate.h"

namespace Vesk::Core::Delegates
{

namespace WeakDelegateDetail
{
/// Whether T is the platform's delegate type, and its result and parameters when it is.
template <class T> struct DelegateTraits : std::false_type
{
};
template <class R, class... Args> struct DelegateTraits<Engine::Delegate<R(Args...)>> : std::true_type
{
    using Result = R;
};

/// True for Engine::Delegate<R(Args...)>.
template <class T> inline constexpr bool IsDelegate = DelegateTraits<std::remove_cv_t<T>>::value;

/// The refusal of a callable the compiler made (a lambda or function object) as a weak listener.
inline constexpr const char* ClosureMessage = "Delegate must not have its own closure, and must be a class-method";

/// Throws the closure refusal.
[[noreturn]] void ThrowClosure();

/// Throws the refusal of an empty `method` given to Wrap.
[[noreturn]] void ThrowNullMethod();

/// Builds Wrap's callable for one delegate type.
template <class T> struct Wrapper;
template <class R, class... Args> struct Wrapper<Engine::Delegate<R(Args...)>>
{
    using Callable = Engine::Delegate<R(Args...)>;

    static Callable Make(const Callable& method, const Engine::Delegate<void()>& ifDisposed)
    {
        if (!method)
            ThrowNullMethod();
        if (method.Kind() == Engine::DelegateKind::Functor)
            ThrowClosure();
        // A free function has no target to watch: the wrapped call counts as disposed from the start.
        Callable weak = method.Kind() == Engine::DelegateKind::Method ? method.ToWeak() : Callable();
        return Callable([weak, ifDisposed](Args... args) -> R {
            if (weak && weak.IsTargetAlive())
                return weak(std::forward<Args>(args)...);
            if (ifDisposed)
                ifDisposed();
            if constexpr (!std::is_void_v<R>)
                return R{};
        });
    }
};
} // namespace WeakDelegateDetail

/// Base of the weak delegates: callbacks that never keep their listener object alive.
class AWeakDelegate
{
public:
    /// What Wrap calls instead of the method once the target is gone.
    using DisposedCallback = Engine::Delegate<void()>;

    virtual ~AWeakDelegate() = default;

    /// A callable of type T with the parameters and result of `method` that holds its target weakly:
    /// while the target lives it calls the method, afterwards it calls `ifDisposed` and answers the
    /// result type's default. Refuses lambdas and function objects with InvalidOperationException.
    template <class T> static T Wrap(const T& method, const DisposedCallback& ifDisposed)
    {
        static_assert(WeakDelegateDetail::IsDelegate<T>, "AWeakDelegate::Wrap<T>: T is not of type Delegate");
        return WeakDelegateDetail::Wrapper<std::remove_cv_t<T>>::Make(method, ifDisposed);
    }

protected:
    AWeakDelegate() = default;
    AWeakDelegate(const AWeakDelegate&) = default;
    AWeakDelegate& operator=(const AWeakDelegate&) = default;
};

} // namespace Vesk::Core::Delegates
