#pragma once

// Emptiness tests and clamped or checked index access (sources as in CollectionDetail.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "core/collections/CollectionDetail.h"

namespace Vesk::Core::Utils::CollectionUtils
{

/// True when source is null or has no element; reads at most one element of a lazy source.
template <class S> bool IsNullOrEmpty(const S& source)
{
    if (CollectionDetail::IsNullSource(source))
        return true;
    const auto& range = CollectionDetail::Access<S>::Get(source);
    if constexpr (std::ranges::sized_range<const CollectionDetail::RangeOf<S>>)
        return std::ranges::size(range) == 0;
    else
        return std::ranges::begin(range) == std::ranges::end(range);
}

/// The source itself.
template <std::ranges::range R> const R& EmptyIfNull(const R& source) { return source; }
/// The source, or an empty container when it is null.
template <class R> const R& EmptyIfNull(const R* source)
{
    static const R empty{};
    return source != nullptr ? *source : empty;
}
/// The source, or a new empty container when it is null.
template <class R> std::shared_ptr<R> EmptyIfNull(const std::shared_ptr<R>& source)
{
    return source != nullptr ? source : std::make_shared<std::remove_const_t<R>>();
}

/// The element at index clamped to the list; the default for a null list. An empty list raises the
/// index-out-of-range error (use TryGetClamp when the list may be empty).
template <class L> CollectionDetail::ElementOf<L> GetClamp(const L& readOnlyList, int32_t index)
{
    if (CollectionDetail::IsNullSource(readOnlyList))
        return CollectionDetail::ElementOf<L>();
    const auto& list = CollectionDetail::Access<L>::Get(readOnlyList);
    const auto count = static_cast<int64_t>(std::ranges::size(list));
    int64_t clamped = index;
    if (clamped < 0)
        clamped = 0;
    else if (clamped >= count)
        clamped = count - 1;
    if (clamped < 0 || clamped >= count)
        CollectionDetail::ThrowIndexOutOfRange();
    return list[static_cast<std::size_t>(clamped)];
}

/// value = GetClamp(readOnlyList, index) and true; false with the default for a null or empty list.
template <class L> bool TryGetClamp(const L& readOnlyList, int32_t index, CollectionDetail::ElementOf<L>& value)
{
    value = CollectionDetail::ElementOf<L>();
    if (CollectionUtils::IsNullOrEmpty(readOnlyList))
        return false;
    value = CollectionUtils::GetClamp(readOnlyList, index);
    return true;
}

/// Stores element at index when 0 <= index < length and answers true; otherwise false, array unchanged.
template <std::ranges::random_access_range A, class E>
requires std::ranges::sized_range<A>
bool TrySetValue(A& source, int32_t index, E&& element)
{
    if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(source))
        return false;
    std::ranges::begin(source)[index] = std::forward<E>(element);
    return true;
}
/// TrySetValue through a pointer; a null array answers false.
template <class A, class E> bool TrySetValue(A* source, int32_t index, E&& element)
{
    return source != nullptr && CollectionUtils::TrySetValue(*source, index, std::forward<E>(element));
}
/// TrySetValue through a Ptr; a null array answers false.
template <class A, class E> bool TrySetValue(const std::shared_ptr<A>& source, int32_t index, E&& element)
{
    return source != nullptr && CollectionUtils::TrySetValue(*source, index, std::forward<E>(element));
}

} // namespace Vesk::Core::Utils::CollectionUtils
