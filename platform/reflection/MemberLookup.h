#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "platform/reflection/TypeRegistry.h"

namespace Engine
{

/// A member found on an object, with the pointer its accessors take.
struct FoundMember
{
    const MemberInfo* Member = nullptr;
    void* Target = nullptr;

    explicit operator bool() const { return Member != nullptr; }
};

/// The instance member `name` of `object`, declared by its registered type or by the nearest registered base class
/// that declares one; empty when none does or the object's type is not registered.
FoundMember FindInstanceMember(const TypeRegistry& types, Object& object, std::string_view name);

/// The found member as a method taking exactly Args and answering R (registered with MethodWithArguments, or, for
/// no Args, with Method); empty for anything else.
template <class R, class... Args> std::function<R(Args...)> BoundMethod(const FoundMember& found)
{
    if (!found || found.Member->Kind != MemberKind::Method || found.Member->IsStatic)
        return {};
    if constexpr (sizeof...(Args) == 0)
    {
        if (found.Member->ValueType != typeid(R) || !found.Member->Invoke)
            return {};
        const auto invoke = found.Member->Invoke;
        void* target = found.Target;
        return [invoke, target]() -> R {
            if constexpr (std::is_void_v<R>)
                invoke(target);
            else
                return std::any_cast<R>(invoke(target));
        };
    }
    else
    {
        if (found.Member->ValueType != typeid(std::function<R(Args...)>) || !found.Member->Get)
            return {};
        return std::any_cast<std::function<R(Args...)>>(found.Member->Get(found.Target));
    }
}

} // namespace Engine
