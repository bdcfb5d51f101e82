#pragma once

#include <memory>
#include <type_traits>

#include "data/observables/ValueEquality.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Vesk::DataStructures::Variables
{

namespace VariableValueEqualityDetail
{
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type
{
};
} // namespace VariableValueEqualityDetail

/// The equality a variable uses to decide whether a write changes its value: numbers by value (a not-a-number equals
/// a not-a-number, +0 equals -0), vectors exactly component by component, date-times by ticks, strings by their
/// characters, and lists, dictionaries and other reference values only when they are the same object.
template <class T> bool VariableValuesEqual(const T& current, const T& written)
{
    using Observables::ValuesEqual;
    if constexpr (std::is_same_v<T, Engine::Vector2>)
        return ValuesEqual(current.x, written.x) && ValuesEqual(current.y, written.y);
    else if constexpr (std::is_same_v<T, Engine::Vector3>)
        return ValuesEqual(current.x, written.x) && ValuesEqual(current.y, written.y) &&
               ValuesEqual(current.z, written.z);
    else if constexpr (VariableValueEqualityDetail::IsSharedPtr<T>::value)
        return current == written;
    else
        return ValuesEqual(current, written);
}

} // namespace Vesk::DataStructures::Variables
