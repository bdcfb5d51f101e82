#pragma once

#include <cstdint>
#include <vector>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Helpers
{

/// A two-dimensional array indexed [first, second], as `(first, second)`.
template <class T> class Array2D
{
public:
    /// An empty array.
    Array2D() = default;
    /// A first-by-second array of default values.
    Array2D(int32_t firstLength, int32_t secondLength)
        : _first(CheckedLength(firstLength)), _second(CheckedLength(secondLength)),
          _items(static_cast<size_t>(_first) * static_cast<size_t>(_second))
    {
    }

    /// The size of dimension 0 (first) or 1 (second).
    int32_t GetLength(int32_t dimension) const
    {
        if (dimension == 0)
            return _first;
        if (dimension == 1)
            return _second;
        throw Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }

    /// The item [first, second].
    T& operator()(int32_t first, int32_t second) { return _items[Offset(first, second)]; }
    /// The item [first, second].
    const T& operator()(int32_t first, int32_t second) const { return _items[Offset(first, second)]; }

private:
    static int32_t CheckedLength(int32_t length)
    {
        if (length < 0)
            throw Engine::OverflowException("Arithmetic operation resulted in an overflow.");
        return length;
    }
    size_t Offset(int32_t first, int32_t second) const
    {
        if (first < 0 || first >= _first || second < 0 || second >= _second)
            throw Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
        return static_cast<size_t>(first) * static_cast<size_t>(_second) + static_cast<size_t>(second);
    }

    int32_t _first = 0;
    int32_t _second = 0;
    std::vector<T> _items;
};

} // namespace Vesk::Utils::Helpers
