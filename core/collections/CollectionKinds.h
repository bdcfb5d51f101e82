#pragma once

// Kind tests and conversions of elements, for the look-ups and filters that take a target type.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/collections/CollectionDetail.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"

namespace Engine
{
class Any; // named only: a caller whose elements are Any values has included the whole class
} // namespace Engine

namespace Vesk::Core::Utils::CollectionDetail
{

[[noreturn]] inline void ThrowInvalidCast(const std::string& sourceName, const std::type_info& target)
{
    throw Engine::InvalidCastException("Unable to cast object of type '" + sourceName + "' to type '" +
                                       Engine::TypeName(target) + "'.");
}

// "Is a TTarget" for an element: object references by their class or interface (null is no kind),
// boxed values of an Engine::Any by their exact type.
template <class TTarget, class E> bool TryAsKind(const E& element, TTarget& out)
{
    if constexpr (std::is_same_v<E, Engine::Any>)
        return element.TryGet(out);
    else if constexpr (IsSharedPtr<E>::value && IsSharedPtr<TTarget>::value)
    {
        using From = typename E::element_type;
        using To = typename TTarget::element_type;
        if constexpr (std::is_convertible_v<E, TTarget>)
            out = element;
        else if constexpr (std::is_polymorphic_v<From>)
            out = std::dynamic_pointer_cast<To>(element);
        else
            static_assert(AlwaysFalse<To>, "no kind test between these element types");
        return out != nullptr;
    }
    else if constexpr (std::is_same_v<E, TTarget>)
    {
        out = element;
        return true;
    }
    else
        static_assert(AlwaysFalse<E>, "no kind test between these element types");
}

// The element converted to TParent; one that is not a TParent raises the invalid-cast error. Null stays null.
template <class TParent, class E> TParent ConvertOrThrow(const E& element)
{
    if constexpr (std::is_same_v<E, Engine::Any>)
    {
        if constexpr (IsSharedPtr<TParent>::value)
        {
            if (element.IsNull())
                return TParent();
            TParent converted = element.template As<TParent>();
            if (!converted)
                ThrowInvalidCast(Engine::TypeName(element.Type()), typeid(typename TParent::element_type));
            return converted;
        }
        else
            return element.template As<TParent>();
    }
    else if constexpr (IsSharedPtr<E>::value && IsSharedPtr<TParent>::value)
    {
        if (!element)
            return TParent();
        if constexpr (std::is_convertible_v<E, TParent>)
            return TParent(element);
        else
        {
            TParent converted = std::dynamic_pointer_cast<typename TParent::element_type>(element);
            if (!converted)
            {
                const auto& object = *element;
                ThrowInvalidCast(Engine::TypeName(typeid(object)), typeid(typename TParent::element_type));
            }
            return converted;
        }
    }
    else if constexpr (std::is_convertible_v<const E&, TParent>)
        return static_cast<TParent>(element);
    else
        static_assert(AlwaysFalse<E>, "the elements cannot be converted to TParent");
}

} // namespace Vesk::Core::Utils::CollectionDetail
