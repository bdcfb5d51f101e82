#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

namespace Vesk::DataStructures::Observables
{

/// The equality a stored observable uses to decide whether a write changes its value: the type's own equality
/// (pointers by identity, so two absent values are equal), except that two not-a-number floats are equal.
template <class T> bool ValuesEqual(const T& stored, const T& written)
{
    if constexpr (std::is_floating_point_v<T>)
        return stored == written || (std::isnan(stored) && std::isnan(written));
    else
    {
        static_assert(std::equality_comparable<T>, "a stored observable needs values that compare with ==");
        return stored == written;
    }
}

} // namespace Vesk::DataStructures::Observables
