#pragma once

// A member function pointer taken apart, so that calls through it make one plain indirect call.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine::Detail
{

/// Where a call through a member function pointer goes, read off its representation in the Itanium C++ ABI
/// (GCC and Clang on x86-64 and AArch64): `this` moves by ThisOffset, and the call reaches Function or, for a
/// virtual member, the function VtableOffset bytes into the virtual table of the moved `this`. The function
/// reached is then called as a plain function whose first parameter is that `this`, which is how the ABI
/// passes it. Where the layout is not known (Supported is false), callers call through the pointer instead.
struct MethodEntry
{
    /// The class a member function pointer type belongs to.
    template <class M> struct ClassOf;
    template <class T, class C> struct ClassOf<T C::*>
    {
        using Type = C;
    };

    /// Any function; cast back to the type it is called with.
    using AnyFunction = void (*)();

#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__aarch64__))
    static constexpr bool Supported = true;
#else
    static constexpr bool Supported = false;
#endif

    AnyFunction Function = nullptr;
    std::ptrdiff_t VtableOffset = 0;
    std::ptrdiff_t ThisOffset = 0;
    bool IsVirtual = false;

    /// The parts of a (non-null) member function pointer; only where Supported.
    template <class M> static MethodEntry Of(M method)
    {
        static_assert(Supported && std::is_member_function_pointer_v<M>);
        struct Representation
        {
            std::uintptr_t pointer;
            std::ptrdiff_t adjustment;
        };
        static_assert(sizeof(M) == sizeof(Representation));
        Representation parts;
        std::memcpy(&parts, &method, sizeof(parts));
        MethodEntry entry;
#if defined(__aarch64__)
        // AArch64 keeps the virtual flag in the adjustment, as code addresses may be odd there.
        entry.IsVirtual = (parts.adjustment & 1) != 0;
        entry.ThisOffset = parts.adjustment >> 1;
        entry.VtableOffset = static_cast<std::ptrdiff_t>(parts.pointer);
#else
        entry.IsVirtual = (parts.pointer & 1) != 0;
        entry.ThisOffset = parts.adjustment;
        entry.VtableOffset = static_cast<std::ptrdiff_t>(parts.pointer) - 1;
#endif
        if (!entry.IsVirtual)
            entry.Function = reinterpret_cast<AnyFunction>(parts.pointer);
        return entry;
    }

    /// `target` (of the member pointer's class) as the called function sees `this`.
    void* Self(const void* target) const { return const_cast<char*>(static_cast<const char*>(target)) + ThisOffset; }

    /// The function a call on `self` (already moved) reaches now.
    AnyFunction FunctionFor(const void* self) const
    {
        return IsVirtual ? VirtualFunction(self, VtableOffset) : Function;
    }

    /// The function a call of `method` (non-null) on `object` reaches now: for a virtual member, the override of the
    /// object's class, or, while a constructor runs, of the constructor's class. Null where Supported is false.
    template <class C, class M> static AnyFunction Reached(const C* object, M method)
    {
        if constexpr (Supported)
        {
            const MethodEntry entry = Of(method);
            return entry.FunctionFor(entry.Self(static_cast<const typename ClassOf<M>::Type*>(object)));
        }
        else
        {
            (void)object;
            (void)method;
            return nullptr;
        }
    }

    /// Whether a call of `method` on `object` reaches `own`, what Reached answered for an object being made as the
    /// method's class (in that class's constructor): no class below it overrides the method. False where own is null.
    template <class C, class M> static bool ReachesOwn(const C* object, M method, AnyFunction own)
    {
        return own != nullptr && Reached(object, method) == own;
    }

    /// The function `vtableOffset` bytes into the virtual table of `self`. Read as bytes: the table pointer
    /// is no object of C++.
    static AnyFunction VirtualFunction(const void* self, std::ptrdiff_t vtableOffset)
    {
        const char* table = nullptr;
        std::memcpy(&table, self, sizeof(table));
        AnyFunction function = nullptr;
        std::memcpy(&function, table + vtableOffset, sizeof(function));
        return function;
    }
};

} // namespace Engine::Detail
