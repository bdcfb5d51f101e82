#pragma once

#include <cstdint>

#include "utils/prioritylists/IntPriorityItemT.h"
#include "utils/prioritylists/PriorityList.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A priority list of values paired with whole-number priorities, lower priority first.
template <class T> class IntPriorityListT : public PriorityList<IntPriorityItemT<T>>
{
public:
    /// An empty list.
    IntPriorityListT() = default;
    /// An empty list with room for `capacity` elements.
    explicit IntPriorityListT(int32_t capacity) : PriorityList<IntPriorityItemT<T>>(capacity) {}
};

} // namespace Vesk::DataStructures::PriorityCollections
