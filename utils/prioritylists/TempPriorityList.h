#pragma once

#include "utils/prioritylists/PriorityList.h"
#include "utils/prioritylists/TempListPool.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A pooled priority list for one short task: take it with GetList, fill it, read it and let it go; releasing the
/// last reference empties it and gives it back to its element type's pool (at most 10 idle lists, none with a
/// capacity above MaxCapacity = 512).
template <PriorityComparison::PriorityElement T>
class TempPriorityList : public PooledTempList<PriorityList<T>, TempPriorityList<T>>
{
public:
    using PooledTempList<PriorityList<T>, TempPriorityList<T>>::PooledTempList;
};

} // namespace Vesk::DataStructures::PriorityCollections
