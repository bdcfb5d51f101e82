#pragma once

#include <cstdint>

#include "platform/object/Any.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// `IIntPriorityItem<>` is an item with a whole-number priority; `IIntPriorityItem<T>` orders it against a T.
template <class... T> class IIntPriorityItem;

/// An item with a 32-bit integer priority that orders itself against any value.
template <> class IIntPriorityItem<>
{
public:
    virtual ~IIntPriorityItem() = default;
    /// The item's priority.
    virtual int32_t ItemPriority() const = 0;
    /// The order of this item and `obj` (negative: this one first).
    virtual int32_t CompareTo(const Engine::Any& obj) const = 0;
};

/// An int-priority item that orders itself against a T as well.
template <class T> class IIntPriorityItem<T> : public IIntPriorityItem<>
{
public:
    using IIntPriorityItem<>::CompareTo;
    /// The order of this item and `other` (negative: this one first).
    virtual int32_t CompareTo(const T& other) const = 0;
};

} // namespace Vesk::DataStructures::PriorityCollections
