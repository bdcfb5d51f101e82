#pragma once

#include <cstdint>
#include <ranges>

#include "utils/prioritylists/FloatPriorityItemT.h"
#include "utils/prioritylists/PriorityList.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A priority list of values paired with float priorities, lower priority first.
template <class T> class FloatPriorityListT : public PriorityList<FloatPriorityItemT<T>>
{
public:
    /// An empty list.
    FloatPriorityListT() = default;
    /// An empty list with room for `capacity` elements.
    explicit FloatPriorityListT(int32_t capacity) : PriorityList<FloatPriorityItemT<T>>(capacity) {}
    /// Add of every element of `collection`.
    template <std::ranges::input_range R>
    explicit FloatPriorityListT(const R& collection) : PriorityList<FloatPriorityItemT<T>>(collection)
    {
    }
};

} // namespace Vesk::DataStructures::PriorityCollections
