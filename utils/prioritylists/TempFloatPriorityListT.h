#pragma once

#include "utils/prioritylists/FloatPriorityListT.h"
#include "utils/prioritylists/TempListPool.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A pooled list of values paired with float priorities, used like TempPriorityList.
template <class T>
class TempFloatPriorityListT : public PooledTempList<FloatPriorityListT<T>, TempFloatPriorityListT<T>>
{
public:
    using PooledTempList<FloatPriorityListT<T>, TempFloatPriorityListT<T>>::PooledTempList;
};

} // namespace Vesk::DataStructures::PriorityCollections
