#pragma once

#include <cstdint>

#include "utils/prioritylists/IIntPriorityItem.h"
#include "utils/prioritylists/PriorityComparison.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// Base of items (effects and the like) ordered higher priority first. T is the item type that derives from it.
/// Not an engine object itself, so the derived type keeps its single object base.
template <class T> class AIntPriorityItem : public IIntPriorityItem<T>
{
public:
    /// Higher priority first: `other`'s priority compared with this one's.
    int32_t CompareTo(const T& other) const override
    {
        return PriorityComparison::CompareInts(other.ItemPriority(), this->ItemPriority());
    }
    /// As CompareTo of an int-priority item for an object that is one; 0 for anything else.
    int32_t CompareTo(const Engine::Any& obj) const override
    {
        const auto item = obj.As<Engine::Ptr<IIntPriorityItem<>>>();
        if (!item)
            return 0;
        return PriorityComparison::CompareInts(item->ItemPriority(), this->ItemPriority());
    }

protected:
    AIntPriorityItem() = default;
};

} // namespace Vesk::DataStructures::PriorityCollections
