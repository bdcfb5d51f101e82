#pragma once

#include "utils/prioritylists/IFloatPriorityItem.h"
#include "utils/prioritylists/PairedPriorityItem.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A value paired with a float priority, ordered lower priority first (a not-a-number priority first of all).
template <class T>
class FloatPriorityItemT final
    : public PairedPriorityItem<T, float, FloatPriorityItemT<T>, IFloatPriorityItem<FloatPriorityItemT<T>>,
                                IFloatPriorityItem<>>
{
public:
    using PairedPriorityItem<T, float, FloatPriorityItemT<T>, IFloatPriorityItem<FloatPriorityItemT<T>>,
                             IFloatPriorityItem<>>::PairedPriorityItem;
};

} // namespace Vesk::DataStructures::PriorityCollections
