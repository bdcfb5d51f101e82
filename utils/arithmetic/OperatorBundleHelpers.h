#pragma once

// Operations the operator bundles share; each bundle instantiates them for its number type.

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace Vesk::Utils::NumericUtils
{

/// The smallest element; 0 for an empty array.
template <class T> T MinOf(std::span<const T> values)
{
    if (values.empty())
        return T{0};
    T smallest = values[0];
    for (T value : values.subspan(1))
        if (value < smallest)
            smallest = value;
    return smallest;
}

/// The largest element; 0 for an empty array.
template <class T> T MaxOf(std::span<const T> values)
{
    if (values.empty())
        return T{0};
    T largest = values[0];
    for (T value : values.subspan(1))
        if (value > largest)
            largest = value;
    return largest;
}

/// |a - b| below the smallest positive F: equal finite values.
template <class F> bool EqualsFloating(F a, F b) { return std::fabs(a - b) < std::numeric_limits<F>::denorm_min(); }

/// -1, 0 or 1 in the C# ordering of floats: NaN first, equal to itself.
template <class F> int32_t CompareFloating(F a, F b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    if (a == b)
        return 0;
    if (std::isnan(a))
        return std::isnan(b) ? 0 : -1;
    return 1;
}

} // namespace Vesk::Utils::NumericUtils
