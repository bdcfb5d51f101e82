#pragma once

// Picking typed values out of loosely typed argument arrays, and joining such arrays.

#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/object/Any.h"

namespace Vesk::Core::ExtensionMethods::ParamsExtensions
{

/// An argument array; nullopt stands for a missing (null) array.
using ParamList = std::optional<std::vector<Engine::Any>>;

namespace Detail
{
template <class T> struct PtrElement
{
};
template <class U> struct PtrElement<Engine::Ptr<U>>
{
    using Type = U;
};

template <class T> bool IsExactly(const Engine::Any& arg)
{
    if constexpr (Engine::AnyDetail::IsPtr<T>::value)
    {
        using U = typename PtrElement<T>::Type;
        if (arg.IsObject())
            return arg.Type() == typeid(U);
        // An interface reference to something that is not an engine object is boxed as its pointer.
        const T* boxed = arg.Peek<T>();
        return boxed != nullptr && *boxed != nullptr && typeid(**boxed) == typeid(U);
    }
    else
        return !arg.IsNull() && arg.Type() == typeid(T);
}
} // namespace Detail

/// True with the first element that is a T (its class, a derived class or an implemented interface for
/// `Ptr<U>`; the exact type for values); null elements never match. False with T's default otherwise.
template <class T> bool TryGetParam(const std::vector<Engine::Any>& args, T& value)
{
    for (const Engine::Any& arg : args)
        if (!arg.IsNull() && arg.Is<T>())
            return arg.TryGet(value);
    value = T{};
    return false;
}
/// TryGetParam over a possibly missing array.
template <class T> bool TryGetParam(const ParamList& args, T& value)
{
    if (!args)
    {
        value = T{};
        return false;
    }
    return TryGetParam(*args, value);
}

/// As TryGetParam, but only a non-null element whose run-time type is exactly T (for `Ptr<U>`: exactly U)
/// matches.
template <class T> bool TryGetExactParam(const std::vector<Engine::Any>& args, T& value)
{
    for (const Engine::Any& arg : args)
        if (Detail::IsExactly<T>(arg))
            return arg.TryGet(value);
    value = T{};
    return false;
}
/// TryGetExactParam over a possibly missing array.
template <class T> bool TryGetExactParam(const ParamList& args, T& value)
{
    if (!args)
    {
        value = T{};
        return false;
    }
    return TryGetExactParam(*args, value);
}

/// paramList when originalParamList is missing or empty; originalParamList when paramList is missing or
/// empty; otherwise a new array of both, original elements first.
ParamList Combine(const ParamList& originalParamList, const ParamList& paramList);

} // namespace Vesk::Core::ExtensionMethods::ParamsExtensions
