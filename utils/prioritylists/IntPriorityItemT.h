#pragma once

#include <cstdint>

#include "utils/prioritylists/IIntPriorityItem.h"
#include "utils/prioritylists/PairedPriorityItem.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A value paired with a whole-number priority, ordered lower priority first.
template <class T>
class IntPriorityItemT final : public PairedPriorityItem<T, int32_t, IntPriorityItemT<T>,
                                                         IIntPriorityItem<IntPriorityItemT<T>>, IIntPriorityItem<>>
{
public:
    using PairedPriorityItem<T, int32_t, IntPriorityItemT<T>, IIntPriorityItem<IntPriorityItemT<T>>,
                             IIntPriorityItem<>>::PairedPriorityItem;
};

} // namespace Vesk::DataStructures::PriorityCollections
