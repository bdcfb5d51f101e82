#pragma once

// A callable that knows what it calls, so "the same function on the same target" can be found again.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"

namespace Engine
{

/// What a delegate calls.
enum class DelegateKind : uint8_t
{
    None,     ///< empty: calling it fails with a null-reference error
    Function, ///< a free (or static) function
    Method,   ///< a member function on a target object
    Functor,  ///< a lambda or function object, stored by the delegate
};

/// How a method delegate holds its target.
enum class DelegateTarget : uint8_t
{
    None,   ///< no target (function, functor or empty delegate)
    Strong, ///< owns the target through a Ptr
    Weak,   ///< watches the target through a Weak; skipped once the target is dead
    Raw,    ///< a plain pointer; the caller guarantees the target outlives the delegate
};

namespace DelegateDetail
{
template <class M> struct MemberClass;
template <class T, class C> struct MemberClass<T C::*>
{
    using Type = C;
};

// One address per callable type, so equal bits of different member pointer types never match.
template <class... T> inline constexpr char TypeTag = 0;

inline constexpr std::size_t MethodBytes = 16;

template <class C> const Object* AsObject(C* target)
{
    if constexpr (std::is_base_of_v<Object, C>)
        return target;
    else if constexpr (std::is_polymorphic_v<C>)
        return dynamic_cast<const Object*>(target);
    else
        return nullptr;
}

[[noreturn]] inline void ThrowEmptyDelegate() { throw NullReferenceException(); }
} // namespace DelegateDetail

template <class Signature> class Delegate;

/// A callable with an identity. Copies of one delegate are equal; two delegates of the same member
/// function on the same object are equal however they were made; a re-created lambda is a new identity.
/// Only the weak form skips calls (target gone or destroyed); strong and raw forms always call.
/// Immutable after construction, cheap to compare, copied by value.
template <class R, class... Args> class Delegate<R(Args...)>
{
public:
    using Signature = R(Args...);
    using Result = R;

    /// An empty delegate.
    Delegate() = default;
    /// An empty delegate.
    Delegate(std::nullptr_t) {}

    /// Wraps a free function or function pointer (identity: the function), or a lambda or
    /// function object (identity: this delegate and its copies).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    Delegate(F&& callable)
    {
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored> && std::is_function_v<std::remove_pointer_t<Stored>>)
        {
            Stored function = callable;
            if constexpr (!std::is_function_v<std::remove_reference_t<F>>)
            {
                if (function == nullptr)
                    return;
            }
            std::memcpy(_method, &function, sizeof(function));
            _invoke = &InvokeFunction<Stored>;
            _tag = &DelegateDetail::TypeTag<Stored>;
            _kind = DelegateKind::Function;
        }
        else
        {
            auto stored = std::make_shared<Stored>(std::forward<F>(callable));
            _target = stored.get();
            _hold = std::move(stored);
            _invoke = &InvokeFunctor<Stored>;
            _tag = &DelegateDetail::TypeTag<Stored>;
            _kind = DelegateKind::Functor;
        }
    }

    /// A member function on a target the delegate owns. A null target gives an empty delegate.
    template <class C, class M> static Delegate Bind(const Ptr<C>& target, M method)
    {
        Delegate result = MakeMethod(target.get(), method, DelegateTarget::Strong);
        if (result)
        {
            result._hold = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(target));
            result._owner = result._hold;
            result._hasOwner = true;
        }
        return result;
    }

    /// A member function on a target watched weakly: calls are skipped once the target is gone or destroyed.
    template <class C, class M> static Delegate BindWeak(const Weak<C>& target, M method)
    {
        return BindWeak(target.lock(), method);
    }
    template <class C, class M> static Delegate BindWeak(const Ptr<C>& target, M method)
    {
        Delegate result = Bind(target, method);
        result._hold.reset();
        if (result)
            result._mode = DelegateTarget::Weak;
        return result;
    }

    /// A member function on a target that the caller keeps alive (an owner binding its own member).
    /// When the target is an Object already owned by a Ptr, its owner is recorded for identity and ToWeak.
    template <class C, class M> static Delegate Bind(C* target, M method)
    {
        Delegate result = MakeMethod(target, method, DelegateTarget::Raw);
        if (result && result._object != nullptr)
        {
            Weak<const Object> owner = result._object->weak_from_this();
            if (!owner.expired())
            {
                result._owner = std::const_pointer_cast<Object>(owner.lock());
                result._hasOwner = true;
            }
        }
        return result;
    }

    /// Exact-signature forms of Bind and BindWeak: they pick the right member of an overload set
    /// (`Bind(&signal, &Signal<>::Dispatch)`) without a cast.
    template <class C> static Delegate Bind(const Ptr<C>& target, R (C::*method)(Args...))
    {
        return Bind<C, R (C::*)(Args...)>(target, method);
    }
    template <class C> static Delegate BindWeak(const Ptr<C>& target, R (C::*method)(Args...))
    {
        return BindWeak<C, R (C::*)(Args...)>(target, method);
    }
    template <class C> static Delegate BindWeak(const Weak<C>& target, R (C::*method)(Args...))
    {
        return BindWeak<C, R (C::*)(Args...)>(target.lock(), method);
    }
    template <class C> static Delegate Bind(C* target, R (C::*method)(Args...))
    {
        return Bind<C, R (C::*)(Args...)>(target, method);
    }

    /// Calls the delegate. An empty delegate fails with a null-reference error; a weak one whose
    /// target is dead is skipped and answers R's default value.
    R operator()(Args... args) const
    {
        if (_mode == DelegateTarget::Weak) [[unlikely]]
        {
            auto keepAlive = _owner.lock();
            if (!keepAlive || (_object != nullptr && !_object->IsAlive()))
                return DefaultResult();
            return _invoke(*this, std::forward<Args>(args)...);
        }
        if (_invoke == nullptr) [[unlikely]]
            DelegateDetail::ThrowEmptyDelegate();
        return _invoke(*this, std::forward<Args>(args)...);
    }

    /// Same as the call operator.
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    /// True unless empty.
    explicit operator bool() const { return _kind != DelegateKind::None; }

    /// What this delegate calls.
    DelegateKind Kind() const { return _kind; }
    /// How the target of a method delegate is held.
    DelegateTarget TargetMode() const { return _mode; }
    /// True for a method delegate (it has a target object).
    bool HasTarget() const { return _kind == DelegateKind::Method; }

    /// False for an empty delegate, a weak one whose target is gone, and one whose target Object is destroyed.
    bool IsTargetAlive() const
    {
        switch (_kind)
        {
        case DelegateKind::None:
            return false;
        case DelegateKind::Function:
        case DelegateKind::Functor:
            return true;
        case DelegateKind::Method:
            break;
        }
        if (_mode == DelegateTarget::Weak && _owner.expired())
            return false;
        return _object == nullptr || _object->IsAlive();
    }

    /// The target's address as the member function's class sees it (identity only; may dangle when dead).
    const void* TargetAddress() const { return _kind == DelegateKind::Method ? _target : nullptr; }

    /// The target as an Object while it lives and is owned (null otherwise, and for non-Object targets).
    Ptr<Object> TargetObject() const
    {
        if (_kind != DelegateKind::Method || _object == nullptr || !_hasOwner)
            return nullptr;
        Ptr<void> owner = _owner.lock();
        if (!owner)
            return nullptr;
        return Ptr<Object>(owner, const_cast<Object*>(_object));
    }

    /// The same call with the target held weakly. Functions and functors are returned unchanged;
    /// a raw target without a Ptr owner gives a weak delegate that is dead from the start.
    Delegate ToWeak() const
    {
        Delegate result = *this;
        if (_kind != DelegateKind::Method || _mode == DelegateTarget::Weak)
            return result;
        result._hold.reset();
        result._mode = DelegateTarget::Weak;
        return result;
    }

    /// Same identity: same kind, same function, same target (by owner when both have one).
    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        if (a._target != b._target || a._tag != b._tag || a._kind != b._kind)
            return false;
        if (std::memcmp(a._method, b._method, DelegateDetail::MethodBytes) != 0)
            return false;
        if (a._hasOwner && b._hasOwner)
            return !a._owner.owner_before(b._owner) && !b._owner.owner_before(a._owner);
        return true;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);

    static R DefaultResult()
    {
        if constexpr (!std::is_void_v<R>)
            return R{};
    }

    template <class C, class M> static Delegate MakeMethod(C* target, M method, DelegateTarget mode)
    {
        static_assert(std::is_member_function_pointer_v<M>, "Bind takes a member function pointer");
        using Class = typename DelegateDetail::MemberClass<M>::Type;
        static_assert(std::is_base_of_v<Class, std::remove_const_t<C>>, "the method is not a member of the target");
        static_assert(std::is_invocable_r_v<R, M, Class*, Args...>, "the method does not fit the delegate");
        static_assert(sizeof(M) <= DelegateDetail::MethodBytes);
        Delegate result;
        if (target == nullptr || method == nullptr)
            return result;
        Class* self = const_cast<Class*>(static_cast<const Class*>(target));
        result._target = self;
        result._object = DelegateDetail::AsObject(self);
        std::memcpy(result._method, &method, sizeof(method));
        result._invoke = &InvokeMethod<Class, M>;
        result._tag = &DelegateDetail::TypeTag<Class, M>;
        result._kind = DelegateKind::Method;
        result._mode = mode;
        return result;
    }

    template <class F> static R InvokeFunction(const Delegate& self, Args&&... args)
    {
        F function;
        std::memcpy(&function, self._method, sizeof(function));
        return static_cast<R>(std::invoke(function, std::forward<Args>(args)...));
    }

    template <class F> static R InvokeFunctor(const Delegate& self, Args&&... args)
    {
        return static_cast<R>(std::invoke(*static_cast<F*>(self._target), std::forward<Args>(args)...));
    }

    template <class Class, class M> static R InvokeMethod(const Delegate& self, Args&&... args)
    {
        M method;
        std::memcpy(&method, self._method, sizeof(method));
        return static_cast<R>(std::invoke(method, static_cast<Class*>(self._target), std::forward<Args>(args)...));
    }

    Invoker _invoke = nullptr;
    void* _target = nullptr;
    const void* _tag = nullptr;
    alignas(8) unsigned char _method[DelegateDetail::MethodBytes] = {};
    const Object* _object = nullptr;
    std::shared_ptr<void> _hold;
    std::weak_ptr<void> _owner;
    DelegateKind _kind = DelegateKind::None;
    DelegateTarget _mode = DelegateTarget::None;
    bool _hasOwner = false;
};

} // namespace Engine
