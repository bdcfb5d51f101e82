#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "utils/prioritylists/IIntPriorityItem.h"
#include "utils/prioritylists/PriorityComparison.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A value paired with a whole-number priority, ordered lower priority first.
template <class T> class IntPriorityItemT final : public IIntPriorityItem<IntPriorityItemT<T>>
{
public:
    /// The value.
    T Item{};

    /// A default value of priority 0.
    IntPriorityItemT() = default;
    /// `item` with `itemPriority`.
    IntPriorityItemT(T item, int32_t itemPriority) : Item(std::move(item)), _itemPriority(itemPriority) {}

    int32_t ItemPriority() const override { return _itemPriority; }

    /// This priority compared with `other`'s (lower first).
    int32_t CompareTo(const IntPriorityItemT& other) const override
    {
        return PriorityComparison::CompareInts(_itemPriority, other._itemPriority);
    }
    /// This priority compared with any int-priority item's; 0 for none.
    int32_t CompareTo(const IIntPriorityItem<>* other) const
    {
        return other == nullptr ? 0 : PriorityComparison::CompareInts(_itemPriority, other->ItemPriority());
    }
    /// As against an int-priority item, taking `obj` as none when it holds none.
    int32_t CompareTo(const Engine::Any& obj) const override
    {
        if (const IntPriorityItemT* boxed = obj.Peek<IntPriorityItemT>())
            return CompareTo(*boxed);
        return CompareTo(obj.As<Engine::Ptr<IIntPriorityItem<>>>().get());
    }

    /// Member-wise equality.
    friend bool operator==(const IntPriorityItemT& a, const IntPriorityItemT& b)
    requires std::equality_comparable<T>
    {
        return a._itemPriority == b._itemPriority && a.Item == b.Item;
    }

private:
    int32_t _itemPriority = 0;
};

} // namespace Vesk::DataStructures::PriorityCollections
