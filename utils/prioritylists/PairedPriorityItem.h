#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/object/Any.h"
#include "utils/prioritylists/PriorityComparison.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// What IntPriorityItemT and FloatPriorityItemT share: a value paired with a priority of type TPriority, ordered
/// lower priority first. TSelf is the paired type, TInterface its item interface and TAnyItem the interface that any
/// item of that priority kind implements.
template <class T, class TPriority, class TSelf, class TInterface, class TAnyItem>
class PairedPriorityItem : public TInterface
{
public:
    /// The value.
    T Item{};

    /// A default value of priority 0.
    PairedPriorityItem() = default;
    /// `item` with `itemPriority`.
    PairedPriorityItem(T item, TPriority itemPriority) : Item(std::move(item)), _itemPriority(itemPriority) {}

    TPriority ItemPriority() const override { return _itemPriority; }

    /// This priority compared with `other`'s (lower first).
    int32_t CompareTo(const TSelf& other) const override
    {
        return ComparePriorities(_itemPriority, other.ItemPriority());
    }
    /// This priority compared with any item's of the same kind; 0 for none.
    int32_t CompareTo(const TAnyItem* other) const
    {
        return other == nullptr ? 0 : ComparePriorities(_itemPriority, other->ItemPriority());
    }
    /// As against an item of the same kind, taking `obj` as none when it holds none.
    int32_t CompareTo(const Engine::Any& obj) const override
    {
        if (const TSelf* boxed = obj.Peek<TSelf>())
            return CompareTo(*boxed);
        return CompareTo(obj.As<Engine::Ptr<TAnyItem>>().get());
    }

    /// Member-wise equality.
    friend bool operator==(const PairedPriorityItem& a, const PairedPriorityItem& b)
    requires std::equality_comparable<T>
    {
        return a._itemPriority == b._itemPriority && a.Item == b.Item;
    }

private:
    static int32_t ComparePriorities(TPriority a, TPriority b)
    {
        if constexpr (std::is_floating_point_v<TPriority>)
            return PriorityComparison::CompareFloats(a, b);
        else
            return PriorityComparison::CompareInts(a, b);
    }

    TPriority _itemPriority{};
};

} // namespace Vesk::DataStructures::PriorityCollections
