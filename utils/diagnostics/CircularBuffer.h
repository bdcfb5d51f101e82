#pragma once

#include "platform/diagnostics/Exceptions.h"
#include "utils/diagnostics/IReadOnlyList.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::Debugging::Diagnostics
{

/// A ring buffer of fixed capacity: pushing onto a full buffer overwrites the element at the other end. Adding and
/// removing at either end are slot updates; nothing is shifted. Not thread-safe.
template <class T> class CircularBuffer final : public IReadOnlyList<T>
{
public:
    /// Walks the elements front to back.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const CircularBuffer* buffer, int index) : _buffer(buffer), _index(index) {}

        reference operator*() const { return _buffer->_buffer[_buffer->InternalIndex(_index)]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            ++_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++_index;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a._index == b._index; }

    private:
        const CircularBuffer* _buffer = nullptr;
        int _index = 0;
    };

    /// An empty buffer of `capacity` slots; `ArgumentException` for a capacity below 1.
    explicit CircularBuffer(int capacity) : CircularBuffer(capacity, std::vector<T>()) {}

    /// A buffer holding a copy of `items` in order; `ArgumentException` when they do not fit.
    CircularBuffer(int capacity, const std::vector<T>& items)
    {
        if (capacity < 1)
            throw Engine::ArgumentException("Circular buffer cannot have negative or zero capacity.", "capacity");
        if (items.size() > static_cast<size_t>(capacity))
            throw Engine::ArgumentException("Too many items to fit circular buffer", "items");
        _buffer.resize(static_cast<size_t>(capacity));
        std::copy(items.begin(), items.end(), _buffer.begin());
        _count = static_cast<int>(items.size());
        _end = _count == capacity ? 0 : _count;
    }

    /// The number of slots.
    int Capacity() const { return static_cast<int>(_buffer.size()); }
    /// True when every slot holds an element.
    bool IsFull() const { return _count == Capacity(); }
    /// True when no element is stored.
    bool IsEmpty() const { return _count == 0; }
    /// How many elements are stored.
    int Count() const override { return _count; }

    /// The element `index` counted from the front; `IndexOutOfRangeException` outside 0 to Count - 1.
    const T& operator[](int index) const override { return _buffer[CheckedIndex(index)]; }
    /// The element `index` counted from the front, writable.
    T& operator[](int index) { return _buffer[CheckedIndex(index)]; }

    /// Forgets every element (the slots keep their old contents until overwritten).
    void Clear()
    {
        _start = 0;
        _end = 0;
        _count = 0;
    }

    /// The first element; `InvalidOperationException` when empty.
    const T& Front() const
    {
        ThrowIfEmpty("Cannot access an empty buffer.");
        return _buffer[static_cast<size_t>(_start)];
    }
    /// The last element; `InvalidOperationException` when empty.
    const T& Back() const
    {
        ThrowIfEmpty("Cannot access an empty buffer.");
        return _buffer[static_cast<size_t>((_end != 0 ? _end : Capacity()) - 1)];
    }

    /// Adds at the back; on a full buffer the front element is overwritten.
    void PushBack(T item)
    {
        if (IsFull())
        {
            _buffer[static_cast<size_t>(_end)] = std::move(item);
            Increment(_end);
            _start = _end;
        }
        else
        {
            _buffer[static_cast<size_t>(_end)] = std::move(item);
            Increment(_end);
            ++_count;
        }
    }

    /// Adds at the front; on a full buffer the back element is overwritten.
    void PushFront(T item)
    {
        if (IsFull())
        {
            Decrement(_start);
            _end = _start;
            _buffer[static_cast<size_t>(_start)] = std::move(item);
        }
        else
        {
            Decrement(_start);
            _buffer[static_cast<size_t>(_start)] = std::move(item);
            ++_count;
        }
    }

    /// Removes the back element; `InvalidOperationException` when empty.
    void PopBack()
    {
        ThrowIfEmpty("Cannot take elements from an empty buffer.");
        Decrement(_end);
        _buffer[static_cast<size_t>(_end)] = T();
        --_count;
    }

    /// Removes the front element; `InvalidOperationException` when empty.
    void PopFront()
    {
        ThrowIfEmpty("Cannot take elements from an empty buffer.");
        _buffer[static_cast<size_t>(_start)] = T();
        Increment(_start);
        --_count;
    }

    /// The elements front to back, copied.
    std::vector<T> ToArray() const { return std::vector<T>(begin(), end()); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, _count); }

private:
    void Increment(int& index) const
    {
        if (++index == Capacity())
            index = 0;
    }
    void Decrement(int& index) const
    {
        if (index == 0)
            index = Capacity();
        --index;
    }
    size_t InternalIndex(int index) const
    {
        int capacity = Capacity();
        return static_cast<size_t>(index < capacity - _start ? _start + index : index - (capacity - _start));
    }
    size_t CheckedIndex(int index) const
    {
        if (IsEmpty())
            throw Engine::IndexOutOfRangeException("Cannot access index " + std::to_string(index) +
                                                   ". Buffer is empty");
        if (index < 0 || index >= _count)
            throw Engine::IndexOutOfRangeException("Cannot access index " + std::to_string(index) +
                                                   ". Buffer size is " + std::to_string(_count));
        return InternalIndex(index);
    }
    void ThrowIfEmpty(const char* message) const
    {
        if (IsEmpty())
            throw Engine::InvalidOperationException(message);
    }

    std::vector<T> _buffer;
    int _count = 0;
    int _end = 0;
    int _start = 0;
};

} // namespace Vesk::Debugging::Diagnostics
