#pragma once

#include <cstdint>

#include "platform/object/Any.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// `IFloatPriorityItem<>` is an item with a float priority; `IFloatPriorityItem<T>` orders it against a T.
template <class... T> class IFloatPriorityItem;

/// An item with a 32-bit float priority that orders itself against any value.
template <> class IFloatPriorityItem<>
{
public:
    virtual ~IFloatPriorityItem() = default;
    /// The item's priority.
    virtual float ItemPriority() const = 0;
    /// The order of this item and `obj` (negative: this one first).
    virtual int32_t CompareTo(const Engine::Any& obj) const = 0;
};

/// A float-priority item that orders itself against a T as well.
template <class T> class IFloatPriorityItem<T> : public IFloatPriorityItem<>
{
public:
    using IFloatPriorityItem<>::CompareTo;
    /// The order of this item and `other` (negative: this one first).
    virtual int32_t CompareTo(const T& other) const = 0;
};

} // namespace Vesk::DataStructures::PriorityCollections
