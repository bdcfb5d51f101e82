#pragma once

// The generic members of ListExtensions: index test, resizing, sorting by a comparison, removing a union.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "utils/collections/ListHelper.h"
#include "utils/collections/ListExtensions.h"

namespace Vesk::Utils::Helpers::ListExtensions
{

namespace Detail
{
template <class L> struct IsVector : std::false_type
{
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
} // namespace Detail

/// A comparison answering negative, 0 or positive as a sorts before, with or after b.
template <class T> using Comparison = std::function<int32_t(const T&, const T&)>;

/// True when the list is present and 0 <= index < its count.
template <class L> bool IsIndexInRange(const L* list, int32_t index)
{
    return list != nullptr && index >= 0 && static_cast<size_t>(index) < list->size();
}
/// IsIndexInRange of a present list.
template <class L>
requires requires(const L& list) { list.size(); }
bool IsIndexInRange(const L& list, int32_t index)
{
    return IsIndexInRange(&list, index);
}

/// Removes the last item while the list is longer than count, then appends default values while it is shorter;
/// a negative count empties it.
template <class T> void SetCount(std::vector<T>& list, int32_t count)
{
    const size_t wanted = count < 0 ? 0 : static_cast<size_t>(count);
    while (list.size() > wanted)
        list.pop_back();
    while (list.size() < wanted)
        list.push_back(T{});
}

/// Sorts the list by the comparison: a vector in place, any other list through a sorted copy assigned back
/// position by position. Items the comparison calls equal may end in any order; an inconsistent comparison gives
/// some order, never a fault.
template <class L> void Sort(L& list, const std::type_identity_t<Comparison<typename L::value_type>>& comparison)
{
    using T = typename L::value_type;
    // A merge sort stays within the list whatever the comparison answers.
    auto less = [&comparison](const T& a, const T& b) { return comparison(a, b) < 0; };
    if constexpr (Detail::IsVector<L>::value)
        std::stable_sort(list.begin(), list.end(), less);
    else
    {
        std::vector<T> copy(list.begin(), list.end());
        std::stable_sort(copy.begin(), copy.end(), less);
        for (size_t i = 0; i < copy.size(); ++i)
            list[i] = copy[i];
    }
}

/// ListHelper::RemoveUnion.
template <class T> int32_t RemoveUnion(std::vector<T>* srcList, const std::vector<T>* itemsToRemoveList)
{
    return ListHelper::RemoveUnion(srcList, itemsToRemoveList);
}
/// ListHelper::RemoveUnion of present lists.
template <class T> int32_t RemoveUnion(std::vector<T>& srcList, const std::vector<T>& itemsToRemoveList)
{
    return ListHelper::RemoveUnion(srcList, itemsToRemoveList);
}

} // namespace Vesk::Utils::Helpers::ListExtensions
