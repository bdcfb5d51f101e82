#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Core::Utils
{

/// Reads attributes of one type or member, and reads or writes one field of one object with a try-pattern.
class ReflectionExtensions
{
public:
    /// The type's attributes of kind T or a kind derived from it (inherited ones too when `inherit`), in the
    /// registry's order; empty for a null type or when reading them fails.
    template <class T>
    static std::vector<const T*> GetAttributes(const Engine::TypeInfo* member, bool inherit,
                                               const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        try
        {
            if (member != nullptr)
                return registry.GetAttributes<T>(*member, inherit);
        }
        catch (...)
        {
        }
        return {};
    }
    /// The member's attributes of kind T or a derived kind; members inherit nothing, so `inherit` changes
    /// nothing. Empty for a null member or when reading them fails.
    template <class T>
    static std::vector<const T*> GetAttributes(const Engine::MemberInfo* member, bool inherit,
                                               const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        static_cast<void>(inherit);
        try
        {
            if (member != nullptr)
                return registry.GetAttributes<T>(*member);
        }
        catch (...)
        {
        }
        return {};
    }
    /// The first of GetAttributes<T>(member, inherit), or null.
    template <class T, class Member>
    static const T* GetAttribute(const Member* member, bool inherit = false,
                                 const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        std::vector<const T*> attributes = GetAttributes<T>(member, inherit, registry);
        return attributes.empty() ? nullptr : attributes.front();
    }

    /// Reads the field into `result` when the field and target are given and its value is a non-null T;
    /// otherwise `result` is T's default and the answer false. ArgumentException when the field does not belong
    /// to the target's type.
    template <class T, class Target>
    static bool TryGetValue(const Engine::MemberInfo* fieldInfo, Target* target, T& result,
                            const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        result = T{};
        if (fieldInfo == nullptr || target == nullptr || !fieldInfo->Get)
            return false;
        const std::any value = fieldInfo->Get(ViewAsDeclaringType(*fieldInfo, target, registry));
        const T* typed = std::any_cast<T>(&value);
        if (typed == nullptr || IsNull(*typed))
            return false;
        result = *typed;
        return true;
    }

    /// Stores `value` into the field of the target and answers true; false when the field or target is missing.
    /// A value of another type than the field's passes the platform's InvalidCastException through.
    template <class T, class Target>
    static bool TrySetValue(const Engine::MemberInfo* fieldInfo, Target* target, const T& value,
                            const Engine::TypeRegistry& registry = Engine::TypeRegistry::Global())
    {
        if (fieldInfo == nullptr || target == nullptr)
            return false;
        if (!fieldInfo->Set)
            throw Engine::ArgumentException("Member '" + fieldInfo->Name + "' cannot be written.", "fieldInfo");
        fieldInfo->Set(ViewAsDeclaringType(*fieldInfo, target, registry), std::any(value));
        return true;
    }

private:
    template <class V> static bool IsNull(const V& value)
    {
        if constexpr (std::is_pointer_v<V> || std::is_null_pointer_v<V>)
            return value == nullptr;
        else if constexpr (requires { value == nullptr; })
            return value == nullptr;
        else
            return false;
    }

    // The target as a pointer to the member's declaring type, which the member's accessors expect.
    template <class Target>
    static void* ViewAsDeclaringType(const Engine::MemberInfo& member, Target* target,
                                     const Engine::TypeRegistry& registry)
    {
        using Plain = std::remove_cv_t<Target>;
        Plain* plain = const_cast<Plain*>(target);
        if (member.IsStatic)
            return nullptr;
        void* view = nullptr;
        if constexpr (std::is_polymorphic_v<Plain>)
            view = registry.Upcast(dynamic_cast<void*>(plain), typeid(*plain), member.DeclaringType);
        if (view == nullptr)
            view = registry.Upcast(static_cast<void*>(plain), typeid(Plain), member.DeclaringType);
        if (view == nullptr)
            throw Engine::ArgumentException(
                "Field '" + member.Name + "' defined on type '" + Engine::TypeName(member.DeclaringType) +
                    "' is not a field on the target object which is of type '" + Engine::TypeName<Plain>() + "'.",
                "target");
        return view;
    }
};

} // namespace Vesk::Core::Utils
