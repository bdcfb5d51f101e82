#pragma once

#include <cstdint>

#include "utils/prioritylists/IFloatPriorityItem.h"
#include "utils/prioritylists/PriorityComparison.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// Base of items ordered lower priority first. T is the item type that derives from it.
template <class T> class AFloatPriorityItem : public IFloatPriorityItem<T>
{
public:
    /// Lower priority first: this one's priority compared with `other`'s.
    int32_t CompareTo(const T& other) const override
    {
        return PriorityComparison::CompareFloats(this->ItemPriority(), other.ItemPriority());
    }
    /// As CompareTo of a float-priority item for an object that is one; 0 for anything else.
    int32_t CompareTo(const Engine::Any& obj) const override
    {
        const auto item = obj.As<Engine::Ptr<IFloatPriorityItem<>>>();
        if (!item)
            return 0;
        return PriorityComparison::CompareFloats(this->ItemPriority(), item->ItemPriority());
    }

protected:
    AFloatPriorityItem() = default;
};

} // namespace Vesk::DataStructures::PriorityCollections
