#pragma once

#include <cstdint>
#include <ranges>

#include "utils/prioritylists/APriorityList.h"
#include "utils/prioritylists/PriorityComparison.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A priority list of elements that order themselves (or of shared references to such elements).
template <PriorityComparison::PriorityElement T> class PriorityList : public APriorityList<T>
{
public:
    /// An empty list.
    PriorityList() = default;
    /// An empty list with room for `capacity` elements.
    explicit PriorityList(int32_t capacity) : APriorityList<T>(capacity) {}
    /// Add of every element of `collection`, absent ones included.
    template <std::ranges::input_range R> explicit PriorityList(const R& collection) : APriorityList<T>(collection) {}

    /// item1's own order against item2.
    int32_t Compare(const T& item1, const T& item2) const override
    {
        return PriorityComparison::DefaultCompare(item1, item2);
    }
};

} // namespace Vesk::DataStructures::PriorityCollections
