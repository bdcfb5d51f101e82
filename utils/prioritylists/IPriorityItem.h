#pragma once

#include <cstdint>

#include "platform/object/Any.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// `IPriorityItem<>` marks items that order themselves; `IPriorityItem<T>` orders them against a T.
template <class... T> class IPriorityItem;

/// An item that orders itself against any value: negative when this item goes first, 0 when equal, positive when
/// the other goes first.
template <> class IPriorityItem<>
{
public:
    virtual ~IPriorityItem() = default;
    /// The order of this item and `obj`.
    virtual int32_t CompareTo(const Engine::Any& obj) const = 0;
};

/// An item that orders itself against a T as well.
template <class T> class IPriorityItem<T> : public IPriorityItem<>
{
public:
    using IPriorityItem<>::CompareTo;
    /// The order of this item and `other`.
    virtual int32_t CompareTo(const T& other) const = 0;
};

} // namespace Vesk::DataStructures::PriorityCollections
