#pragma once

namespace Vesk::Debugging::Diagnostics
{

/// A list that can be counted and read by position, but not changed through this view.
template <class T> class IReadOnlyList
{
public:
    virtual ~IReadOnlyList() = default;

    /// How many elements the list holds.
    virtual int Count() const = 0;
    /// The element at `index`, counted from the front.
    virtual const T& operator[](int index) const = 0;
};

} // namespace Vesk::Debugging::Diagnostics
