#pragma once

// An immutable ordered list of delegates: the value of a listener set.

#include <memory>
#include <utility>
#include <vector>

#include "platform/signals/Delegate.h"

namespace Engine
{

/// An immutable list of delegates in order of addition (a multicast callable). Copies share the list;
/// every change makes a new list, so whoever holds one may walk it while the owner changes its set.
/// An empty list holds no storage at all.
template <class Signature> class DelegateList
{
public:
    using Item = Delegate<Signature>;
    using Items = std::vector<Item>;

    /// The empty list.
    DelegateList() = default;
    /// A list of one delegate (empty when the delegate is).
    explicit DelegateList(Item single)
    {
        if (single)
            _items = std::make_shared<const Items>(Items{std::move(single)});
    }
    /// A list of these delegates (empty ones dropped).
    explicit DelegateList(Items items)
    {
        std::erase_if(items, [](const Item& item) { return !item; });
        if (!items.empty())
            _items = std::make_shared<const Items>(std::move(items));
    }

    /// True when the list has no delegate.
    bool Empty() const { return _items == nullptr; }
    /// Number of delegates (duplicates counted).
    int Count() const { return _items ? static_cast<int>(_items->size()) : 0; }

    /// Walks the delegates in order of addition.
    const Item* begin() const { return _items ? _items->data() : nullptr; }
    const Item* end() const { return _items ? _items->data() + _items->size() : nullptr; }
    /// The delegate at this position (0 is the oldest).
    const Item& operator[](int index) const { return (*_items)[static_cast<std::size_t>(index)]; }

    /// True when a delegate equal to this one is in the list.
    bool Contains(const Item& item) const
    {
        for (const Item& existing : *this)
            if (existing == item)
                return true;
        return false;
    }

    /// A new list with the delegate appended (duplicates allowed; an empty delegate changes nothing).
    DelegateList Add(const Item& item) const
    {
        if (!item)
            return *this;
        Items items;
        items.reserve(static_cast<std::size_t>(Count()) + 1);
        items.insert(items.end(), begin(), end());
        items.push_back(item);
        return DelegateList(std::make_shared<const Items>(std::move(items)));
    }

    /// A new list without the last delegate equal to this one (this list itself when there is none).
    DelegateList Remove(const Item& item) const
    {
        for (int index = Count() - 1; index >= 0; --index)
        {
            if ((*this)[index] == item)
            {
                if (Count() == 1)
                    return DelegateList();
                Items items(begin(), end());
                items.erase(items.begin() + index);
                return DelegateList(std::make_shared<const Items>(std::move(items)));
            }
        }
        return *this;
    }

    /// Calls every delegate in order, without protection: an exception ends the walk.
    template <class... CallArgs> void Invoke(CallArgs&&... args) const
    {
        for (const Item& item : *this)
            item(args...);
    }

    /// True when both are the very same list (or both empty).
    friend bool operator==(const DelegateList& a, const DelegateList& b) { return a._items == b._items; }

    /// The shared storage, for identity checks and atomic replacement.
    const std::shared_ptr<const Items>& Storage() const { return _items; }
    /// Wraps shared storage (null or empty storage gives the empty list).
    static DelegateList FromStorage(std::shared_ptr<const Items> storage)
    {
        if (storage && storage->empty())
            storage.reset();
        return DelegateList(std::move(storage));
    }

private:
    explicit DelegateList(std::shared_ptr<const Items> items) : _items(std::move(items)) {}

    std::shared_ptr<const Items> _items;
};

} // namespace Engine
