#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "utils/prioritylists/PriorityComparison.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::PriorityCollections
{

/// A growable list that keeps its elements sorted as they are added: each Add inserts at the place a binary search
/// with the element type's own ordering finds. Insertion at a chosen index is refused. Enumeration detects changes:
/// adding, removing or clearing while a walk runs makes its next step fail.
template <class T> class APriorityList : public Engine::Object
{
public:
    /// The element type.
    using value_type = T;

    /// A walk over the list that fails at its next step once the list changed.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;

        const T& operator*() const { return _list->_items[_index]; }
        const T* operator->() const { return &_list->_items[_index]; }
        const_iterator& operator++()
        {
            if (_list->_version != _version)
                throw Engine::InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
            ++_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a._index == b._index; }

    private:
        friend class APriorityList;
        const_iterator(const APriorityList* list, std::size_t index)
            : _list(list), _index(index), _version(list->_version)
        {
        }

        const APriorityList* _list = nullptr;
        std::size_t _index = 0;
        uint64_t _version = 0;
    };

    /// The order the list type defines between two elements. The list's own operations never call it.
    virtual int32_t Compare(const T& item1, const T& item2) const = 0;

    /// Inserts `item` at its sorted place: in front of the equal element the binary search meets first, else where
    /// the search ends.
    void Add(T item)
    {
        int32_t lo = 0;
        int32_t hi = Count() - 1;
        while (lo <= hi)
        {
            const int32_t mid = lo + (hi - lo) / 2;
            const int32_t order = PriorityComparison::DefaultCompare(_items[static_cast<std::size_t>(mid)], item);
            if (order == 0)
            {
                lo = mid;
                break;
            }
            if (order < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        _items.insert(_items.begin() + lo, std::move(item));
        ++_version;
    }

    /// Add of each element of `collection` in its order, leaving out absent elements.
    template <std::ranges::input_range R> void AddRange(const R& collection)
    {
        for (const auto& item : collection)
            if (!PriorityComparison::IsAbsent(item))
                Add(item);
    }

    /// Refused: a priority list decides the place itself.
    [[noreturn]] void Insert(int32_t /*index*/, const T& /*item*/) { ThrowInsertNotAllowed(); }
    /// Refused: a priority list decides the place itself.
    template <std::ranges::input_range R> [[noreturn]] void InsertRange(int32_t /*index*/, const R& /*collection*/)
    {
        ThrowInsertNotAllowed();
    }

    /// The element at `index`; ArgumentOutOfRangeException outside 0 … Count − 1.
    const T& operator[](int32_t index) const
    {
        CheckIndex(index);
        return _items[static_cast<std::size_t>(index)];
    }
    /// The number of elements.
    int32_t Count() const { return static_cast<int32_t>(_items.size()); }
    /// True when the list holds no element.
    bool Empty() const { return _items.empty(); }
    /// The number of elements the list holds without growing.
    int32_t Capacity() const { return static_cast<int32_t>(_items.capacity()); }
    /// Raises the capacity to at least `capacity` (a smaller value changes nothing).
    void EnsureCapacity(int32_t capacity)
    {
        if (capacity > Capacity())
            _items.reserve(static_cast<std::size_t>(capacity));
    }

    /// The first element.
    const_iterator begin() const { return const_iterator(this, 0); }
    /// Past the last element.
    const_iterator end() const { return const_iterator(this, _items.size()); }

    /// Removes the first element equal to `item`; false when there is none.
    bool Remove(const T& item)
    requires std::equality_comparable<T>
    {
        const int32_t index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }
    /// Removes the element at `index`; ArgumentOutOfRangeException outside 0 … Count − 1.
    void RemoveAt(int32_t index)
    {
        CheckIndex(index);
        _items.erase(_items.begin() + index);
        ++_version;
    }
    /// Removes every element; the capacity stays.
    void Clear()
    {
        _items.clear();
        ++_version;
    }
    /// The position of the first element equal to `item`, or -1.
    int32_t IndexOf(const T& item) const
    requires std::equality_comparable<T>
    {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i] == item)
                return static_cast<int32_t>(i);
        return -1;
    }
    /// True when an element equals `item`.
    bool Contains(const T& item) const
    requires std::equality_comparable<T>
    {
        return IndexOf(item) >= 0;
    }

protected:
    APriorityList() = default;
    /// An empty list with room for `capacity` elements; ArgumentOutOfRangeException for a negative capacity.
    explicit APriorityList(int32_t capacity)
    {
        if (capacity < 0)
            throw Engine::ArgumentOutOfRangeException("Non-negative number required.", "capacity");
        _items.reserve(static_cast<std::size_t>(capacity));
    }
    /// An empty list, then Add of every element of `collection` in its order, absent elements included.
    template <std::ranges::input_range R> explicit APriorityList(const R& collection)
    {
        if constexpr (std::ranges::sized_range<R>)
            _items.reserve(std::ranges::size(collection));
        for (const auto& item : collection)
            Add(item);
    }

private:
    [[noreturn]] static void ThrowInsertNotAllowed() { throw Engine::Exception("Insert not allowed in PriorityList!"); }

    void CheckIndex(int32_t index) const
    {
        if (index < 0 || index >= Count())
            throw Engine::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection.", "index");
    }

    std::vector<T> _items;
    uint64_t _version = 0;
};

} // namespace Vesk::DataStructures::PriorityCollections
