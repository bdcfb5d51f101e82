#pragma once

// The number comparisons that priority items order by, and the default ordering of a priority list's elements.

#include <concepts>
#include <cstdint>
#include <memory>

#include "platform/object/Any.h"
#include "utils/arithmetic/OperatorBundleHelpers.h"

namespace Vesk::DataStructures::PriorityCollections::PriorityComparison
{

/// -1, 0 or 1 as a is less than, equal to or greater than b.
inline int32_t CompareInts(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

/// -1, 0 or 1 by value; a not-a-number equals another not-a-number and comes before every number.
inline int32_t CompareFloats(float a, float b) { return Vesk::Utils::NumericUtils::CompareFloating(a, b); }

template <class T> struct IsPtr : std::false_type
{
};
template <class U> struct IsPtr<std::shared_ptr<U>> : std::true_type
{
};

/// Orders against its own type.
template <class T>
concept SelfOrdered = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int32_t>;
};
/// Orders only against any value.
template <class T>
concept AnyOrdered = requires(const T& a, const Engine::Any& b) {
    { a.CompareTo(b) } -> std::convertible_to<int32_t>;
};

/// The ordering of a value of its own type: its own CompareTo, else its CompareTo of any value.
template <class T> int32_t CompareValues(const T& a, const T& b)
{
    if constexpr (SelfOrdered<T>)
        return a.CompareTo(b);
    else
        return a.CompareTo(Engine::Any(b));
}

/// An element type a priority list can order: an ordered value, or a shared reference to one.
template <class T>
concept PriorityElement =
    SelfOrdered<T> || AnyOrdered<T> ||
    (IsPtr<T>::value && (SelfOrdered<typename T::element_type> || AnyOrdered<typename T::element_type>));

/// The element type's default ordering: absent references first (two absent ones are equal), then the element's
/// own CompareTo with `a` as this.
template <PriorityElement T> int32_t DefaultCompare(const T& a, const T& b)
{
    if constexpr (IsPtr<T>::value)
    {
        if (!a)
            return b ? -1 : 0;
        if (!b)
            return 1;
        if constexpr (SelfOrdered<typename T::element_type>)
            return a->CompareTo(*b);
        else
            return a->CompareTo(Engine::Any(b));
    }
    else
        return CompareValues(a, b);
}

/// True for an absent reference; values are never absent.
template <class T> bool IsAbsent(const T& value)
{
    if constexpr (IsPtr<T>::value)
        return value == nullptr;
    else
        return false;
}

} // namespace Vesk::DataStructures::PriorityCollections::PriorityComparison
