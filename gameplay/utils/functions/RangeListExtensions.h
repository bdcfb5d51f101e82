#pragma once

// Looking up the element of a range list that a value falls into.

#include <iterator>
#include <type_traits>

namespace Cogfront::RangeListExtensions
{

/// The first element, in enumeration order, whose RangeTo is above `value` (a value equal to a bound belongs to the
/// next element); none when no element qualifies. Missing elements are skipped.
template <class Collection> auto GetElementForValue(const Collection& collection, float value)
{
    using Element = std::remove_cvref_t<decltype(*std::begin(collection))>;
    for (const Element& element : collection)
        if (element && element->RangeTo() > value)
            return element;
    return Element{};
}

/// The same with a double value, compared with RangeTo widened to double.
template <class Collection> auto GetElementForValue(const Collection& collection, double value)
{
    using Element = std::remove_cvref_t<decltype(*std::begin(collection))>;
    for (const Element& element : collection)
        if (element && static_cast<double>(element->RangeTo()) > value)
            return element;
    return Element{};
}

} // namespace Cogfront::RangeListExtensions
