#pragma once

// A callable that knows what it calls, so "the same function on the same target" can be found again.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/MethodEntry.h"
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

// Member functions whose own signature is the delegate's: called as a plain function taking `this` first.
template <class M, class R, class... Args> inline constexpr bool IsPlainCallable = false;
template <class C, class R, class... Args> inline constexpr bool IsPlainCallable<R (C::*)(Args...), R, Args...> = true;
template <class C, class R, class... Args>
inline constexpr bool IsPlainCallable<R (C::*)(Args...) const, R, Args...> = true;
template <class C, class R, class... Args>
inline constexpr bool IsPlainCallable<R (C::*)(Args...) noexcept, R, Args...> = true;
template <class C, class R, class... Args>
inline constexpr bool IsPlainCallable<R (C::*)(Args...) const noexcept, R, Args...> = true;

inline std::size_t MixHash(std::size_t hash, std::uint64_t value)
{
    return static_cast<std::size_t>((hash ^ value) * 0x9E3779B97F4A7C15ull);
}
} // namespace DelegateDetail

template <class Signature> class Delegate;

/// A callable with an identity. Copies of one delegate are equal; two delegates of the same member
/// function on the same object are equal however they were made; a re-created lambda is a new identity.
/// Only the weak form skips calls (target gone or destroyed); strong and raw forms always call.
/// Immutable after construction, cheap to compare and to hash, copied by value.
/// A call is one indirect call: a member function whose signature is the delegate's is called directly
/// (a virtual one through its object's virtual table), a lambda through the small function that runs it.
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
        Binding& binding = _binding;
        if constexpr (std::is_pointer_v<Stored> && std::is_function_v<std::remove_pointer_t<Stored>>)
        {
            Stored function = callable;
            if constexpr (!std::is_function_v<std::remove_reference_t<F>>)
            {
                if (function == nullptr)
                    return;
            }
            std::memcpy(binding.method, &function, sizeof(function));
            binding.call = &CallFunction<Stored>;
            binding.self = reinterpret_cast<void*>(function);
            binding.tag = &DelegateDetail::TypeTag<Stored>;
            binding.kind = DelegateKind::Function;
        }
        else
        {
            auto stored = std::make_shared<Stored>(std::forward<F>(callable));
            binding.target = stored.get();
            binding.self = stored.get();
            _hold = std::move(stored);
            binding.call = &CallFunctor<Stored>;
            binding.tag = &DelegateDetail::TypeTag<Stored>;
            binding.kind = DelegateKind::Functor;
        }
    }

    // Copies call through their own state: a delegate that calls through itself points at itself again.
    Delegate(const Delegate& other) : _binding(other._binding), _hold(other._hold), _owner(other._owner) { Rebase(); }
    Delegate(Delegate&& other) noexcept
        : _binding(other._binding), _hold(std::move(other._hold)), _owner(std::move(other._owner))
    {
        Rebase();
    }
    Delegate& operator=(const Delegate& other)
    {
        if (this != &other)
        {
            _hold = other._hold;
            _owner = other._owner;
            _binding = other._binding;
            Rebase();
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept
    {
        if (this != &other)
        {
            _hold = std::move(other._hold);
            _owner = std::move(other._owner);
            _binding = other._binding;
            Rebase();
        }
        return *this;
    }
    ~Delegate() = default;

    /// A member function on a target the delegate owns. A null target gives an empty delegate.
    template <class C, class M> static Delegate Bind(const Ptr<C>& target, M method)
    {
        Delegate result = MakeMethod(target.get(), method, DelegateTarget::Strong);
        if (result)
        {
            result._hold = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(target));
            result._owner = result._hold;
            result._binding.hasOwner = true;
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
            result._binding.mode = DelegateTarget::Weak;
        return result;
    }

    /// A member function on a target that the caller keeps alive (an owner binding its own member).
    /// When the target is an Object already owned by a Ptr, its owner is recorded for identity and ToWeak.
    template <class C, class M> static Delegate Bind(C* target, M method)
    {
        Delegate result = MakeMethod(target, method, DelegateTarget::Raw);
        if (result && result._binding.object != nullptr)
        {
            Weak<const Object> owner = result._binding.object->weak_from_this();
            if (!owner.expired())
            {
                result._owner = std::const_pointer_cast<Object>(owner.lock());
                result._binding.hasOwner = true;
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
        if (_binding.mode == DelegateTarget::Weak) [[unlikely]]
            return CallWeak(std::forward<Args>(args)...);
        return Entry()(_binding.self, std::forward<Args>(args)...);
    }

    /// Same as the call operator.
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    /// True when a call needs neither check of the call operator: the target is not weak and the function is not
    /// looked up in its object's virtual table. Fixed for the delegate's life.
    bool CallsDirectly() const { return _binding.mode != DelegateTarget::Weak && _binding.call != nullptr; }
    /// The call of a delegate that `CallsDirectly()`, without the checks (a walk over many delegates checks once).
    R CallDirect(Args... args) const { return _binding.call(_binding.self, std::forward<Args>(args)...); }

    /// True unless empty.
    explicit operator bool() const { return _binding.kind != DelegateKind::None; }
    /// True when the delegate keeps its target or function object alive: dropping it may run the target's code.
    bool KeepsAlive() const { return _hold != nullptr; }

    /// What this delegate calls.
    DelegateKind Kind() const { return _binding.kind; }
    /// How the target of a method delegate is held.
    DelegateTarget TargetMode() const { return _binding.mode; }
    /// True for a method delegate (it has a target object).
    bool HasTarget() const { return _binding.kind == DelegateKind::Method; }

    /// False for an empty delegate, a weak one whose target is gone, and one whose target Object is destroyed.
    bool IsTargetAlive() const
    {
        switch (_binding.kind)
        {
        case DelegateKind::None:
            return false;
        case DelegateKind::Function:
        case DelegateKind::Functor:
            return true;
        case DelegateKind::Method:
            break;
        }
        if (_binding.mode == DelegateTarget::Weak && _owner.expired())
            return false;
        return _binding.object == nullptr || _binding.object->IsAlive();
    }

    /// The target's address as the member function's class sees it (identity only; may dangle when dead).
    const void* TargetAddress() const { return _binding.kind == DelegateKind::Method ? _binding.target : nullptr; }

    /// The target as an Object while it lives and is owned (null otherwise, and for non-Object targets).
    Ptr<Object> TargetObject() const
    {
        if (_binding.kind != DelegateKind::Method || _binding.object == nullptr || !_binding.hasOwner)
            return nullptr;
        Ptr<void> owner = _owner.lock();
        if (!owner)
            return nullptr;
        return Ptr<Object>(owner, const_cast<Object*>(_binding.object));
    }

    /// The same call with the target held weakly. Functions and functors are returned unchanged;
    /// a raw target without a Ptr owner gives a weak delegate that is dead from the start.
    Delegate ToWeak() const
    {
        Delegate result = *this;
        if (_binding.kind != DelegateKind::Method || _binding.mode == DelegateTarget::Weak)
            return result;
        result._hold.reset();
        result._binding.mode = DelegateTarget::Weak;
        return result;
    }

    /// True when this delegate equals what Bind(target, method) would make now, without making it.
    template <class C, class M> bool IsMethod(const C* target, M method) const
    {
        using Class = typename DelegateDetail::MemberClass<M>::Type;
        static_assert(sizeof(M) <= DelegateDetail::MethodBytes);
        if (_binding.kind != DelegateKind::Method || _binding.tag != &DelegateDetail::TypeTag<Class, M> ||
            _binding.target != static_cast<const void*>(static_cast<const Class*>(target)))
            return false;
        alignas(8) unsigned char bits[DelegateDetail::MethodBytes] = {};
        std::memcpy(bits, &method, sizeof(method));
        return std::memcmp(bits, _binding.method, DelegateDetail::MethodBytes) == 0;
    }

    /// True when a call of this delegate runs what a call of `direct` runs: the same function on the same object
    /// (a weak one may skip it). `direct` calls directly (CallsDirectly()); two words compared, for a check on a hot
    /// path that IsMethod would weigh on.
    bool CallsSameAs(const Delegate& direct) const
    {
        return _binding.call == direct._binding.call && _binding.self == direct._binding.self;
    }

    /// A hash of the identity: equal delegates hash alike (for sets and indexes of delegates of any kind).
    std::size_t IdentityHash() const
    {
        std::uint64_t methodWords[DelegateDetail::MethodBytes / sizeof(std::uint64_t)];
        std::memcpy(methodWords, _binding.method, sizeof(methodWords));
        std::size_t hash = static_cast<std::size_t>(_binding.kind);
        hash = DelegateDetail::MixHash(hash, reinterpret_cast<std::uintptr_t>(_binding.target));
        hash = DelegateDetail::MixHash(hash, reinterpret_cast<std::uintptr_t>(_binding.tag));
        for (std::uint64_t word : methodWords)
            hash = DelegateDetail::MixHash(hash, word);
        return hash;
    }

    /// Same identity: same kind, same function, same target (by owner when both have one).
    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        const Binding& x = a._binding;
        const Binding& y = b._binding;
        if (x.target != y.target || x.tag != y.tag || x.kind != y.kind)
            return false;
        if (std::memcmp(x.method, y.method, DelegateDetail::MethodBytes) != 0)
            return false;
        if (x.hasOwner && y.hasOwner)
            return !a._owner.owner_before(b._owner) && !b._owner.owner_before(a._owner);
        return true;
    }

private:
    // What a call jumps to, with `self` first.
    using Call = R (*)(void*, Args...);

    // Everything but the owners; copied as plain bytes. The fields a call reads come first.
    struct Binding
    {
        // Null for a virtual member function: the call finds it in the virtual table of `self`.
        Call call = &CallEmpty;
        void* self = nullptr;
        std::ptrdiff_t vtableOffset = 0;
        DelegateKind kind = DelegateKind::None;
        DelegateTarget mode = DelegateTarget::None;
        bool hasOwner = false;
        // `self` is this delegate (a member function called through its pointer).
        bool selfIsDelegate = false;
        // Identity: the target, the callable's type and the member or function pointer's bits.
        void* target = nullptr;
        const void* tag = nullptr;
        alignas(8) unsigned char method[DelegateDetail::MethodBytes] = {};
        const Object* object = nullptr;
    };

    static R DefaultResult()
    {
        if constexpr (!std::is_void_v<R>)
            return R{};
    }

    Call Entry() const
    {
        if (_binding.call != nullptr) [[likely]]
            return _binding.call;
        return reinterpret_cast<Call>(Detail::MethodEntry::VirtualFunction(_binding.self, _binding.vtableOffset));
    }

    void Rebase()
    {
        if (_binding.selfIsDelegate)
            _binding.self = this;
    }

    // Out of line: weak delegates are the rare case, and the common call stays small enough to inline.
    [[gnu::noinline]] R CallWeak(Args... args) const
    {
        auto keepAlive = _owner.lock();
        if (!keepAlive || (_binding.object != nullptr && !_binding.object->IsAlive()))
            return DefaultResult();
        return Entry()(_binding.self, std::forward<Args>(args)...);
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
        Binding& binding = result._binding;
        binding.target = self;
        binding.object = DelegateDetail::AsObject(self);
        std::memcpy(binding.method, &method, sizeof(method));
        binding.tag = &DelegateDetail::TypeTag<Class, M>;
        binding.kind = DelegateKind::Method;
        binding.mode = mode;
        if constexpr (Detail::MethodEntry::Supported && DelegateDetail::IsPlainCallable<M, R, Args...>)
        {
            const Detail::MethodEntry entry = Detail::MethodEntry::Of(method);
            binding.self = entry.Self(self);
            binding.call = entry.IsVirtual ? nullptr : reinterpret_cast<Call>(entry.Function);
            binding.vtableOffset = entry.VtableOffset;
        }
        else
        {
            // A signature that differs (a result dropped, an argument converted): through the member pointer.
            binding.call = &CallMethod<Class, M>;
            binding.selfIsDelegate = true;
            result.Rebase();
        }
        return result;
    }

    [[noreturn]] static R CallEmpty(void*, Args...) { DelegateDetail::ThrowEmptyDelegate(); }

    template <class F> static R CallFunction(void* self, Args... args)
    {
        return static_cast<R>(std::invoke(reinterpret_cast<F>(self), std::forward<Args>(args)...));
    }

    template <class F> static R CallFunctor(void* self, Args... args)
    {
        return static_cast<R>(std::invoke(*static_cast<F*>(self), std::forward<Args>(args)...));
    }

    template <class Class, class M> static R CallMethod(void* self, Args... args)
    {
        const Binding& binding = static_cast<const Delegate*>(self)->_binding;
        M method;
        std::memcpy(&method, binding.method, sizeof(method));
        return static_cast<R>(std::invoke(method, static_cast<Class*>(binding.target), std::forward<Args>(args)...));
    }

    Binding _binding;
    std::shared_ptr<void> _hold;
    std::weak_ptr<void> _owner;
};

} // namespace Engine
