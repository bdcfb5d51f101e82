#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "utils/prioritylists/IFloatPriorityItem.h"
#include "utils/prioritylists/PriorityComparison.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A value paired with a float priority, ordered lower priority first.
template <class T> class FloatPriorityItemT final : public IFloatPriorityItem<FloatPriorityItemT<T>>
{
public:
    /// The value.
    T Item{};

    /// A default value of priority 0.
    FloatPriorityItemT() = default;
    /// `item` with `itemPriority`.
    FloatPriorityItemT(T item, float itemPriority) : Item(std::move(item)), _itemPriority(itemPriority) {}

    float ItemPriority() const override { return _itemPriority; }

    /// This priority compared with `other`'s (lower first).
    int32_t CompareTo(const FloatPriorityItemT& other) const override
    {
        return PriorityComparison::CompareFloats(_itemPriority, other._itemPriority);
    }
    /// This priority compared with any int-priority item's; 0 for none.
    int32_t CompareTo(const IFloatPriorityItem<>* other) const
    {
        return other == nullptr ? 0 : PriorityComparison::CompareFloats(_itemPriority, other->ItemPriority());
    }
    /// As against an int-priority item, taking `obj` as none when it holds none.
    int32_t CompareTo(const Engine::Any& obj) const override
    {
        if (const FloatPriorityItemT* boxed = obj.Peek<FloatPriorityItemT>())
            return CompareTo(*boxed);
        return CompareTo(obj.As<Engine::Ptr<IFloatPriorityItem<>>>().get());
    }

    /// Member-wise equality.
    friend bool operator==(const FloatPriorityItemT& a, const FloatPriorityItemT& b)
    requires std::equality_comparable<T>
    {
        return a._itemPriority == b._itemPriority && a.Item == b.Item;
    }

private:
    float _itemPriority = 0.0f;
};

} // namespace Vesk::DataStructures::PriorityCollections
