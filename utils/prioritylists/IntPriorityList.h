#pragma once

#include <cstdint>

#include "utils/prioritylists/APriorityList.h"
#include "utils/prioritylists/IIntPriorityItem.h"
#include "utils/prioritylists/PriorityComparison.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A priority list of int-priority items (or shared references to them). Add still uses the items' own order;
/// Compare orders by ItemPriority, lower first.
template <PriorityComparison::PriorityElement T> class IntPriorityList : public APriorityList<T>
{
public:
    /// An empty list.
    IntPriorityList() = default;

    /// item1's priority compared with item2's.
    int32_t Compare(const T& item1, const T& item2) const override
    {
        return PriorityComparison::CompareInts(PriorityOf(item1), PriorityOf(item2));
    }

private:
    static int32_t PriorityOf(const T& item)
    {
        if constexpr (PriorityComparison::IsPtr<T>::value)
        {
            if (!item)
                throw Engine::NullReferenceException();
            return item->ItemPriority();
        }
        else
            return item.ItemPriority();
    }
};

} // namespace Vesk::DataStructures::PriorityCollections
