#pragma once

// Tests over a whole collection: non-descending order and order-insensitive contents (sources as in
// CollectionDetail.h).

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/CollectionDetail.h"

namespace Vesk::Core::Utils::CollectionDetail
{

// T's default ordering as -1, 0 or 1.
template <class T> int DefaultCompare(const T& a, const T& b)
{
    if constexpr (std::three_way_comparable<T>)
    {
        const auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    else
        return a < b ? -1 : (b < a ? 1 : 0);
}

template <class F, class T>
concept Comparison = std::invocable<const F&, const T&, const T&> &&
                     std::convertible_to<std::invoke_result_t<const F&, const T&, const T&>, int>;

template <class C, class T>
concept ComparerObject = requires(const C& comparer, const T& a, const T& b) {
    { comparer.Compare(a, b) } -> std::convertible_to<int>;
};

template <class C, class T>
concept ComparerPointer =
    (std::is_pointer_v<C> || IsSharedPtr<C>::value) && requires(const C& comparer, const T& a, const T& b) {
        { comparer->Compare(a, b) } -> std::convertible_to<int>;
    };

template <class F, class T>
concept KeySelector = std::invocable<const F&, const T&> && !Comparison<F, T>;

// The non-descending test under one comparison: lists by index, other sources in one walk.
template <class S, class C> bool IsOrderedBy(const S& source, const C& comparison)
{
    const auto& range = CollectionDetail::RequireSource(source);
    using Range = std::remove_cvref_t<decltype(range)>;
    if constexpr (std::ranges::random_access_range<const Range> && std::ranges::sized_range<const Range>)
    {
        // The count is read again before every step.
        for (std::size_t index = 1; index < std::ranges::size(range); ++index)
        {
            if (CollectionDetail::CallRequired(comparison, range[index - 1], range[index]) > 0)
                return false;
        }
        return true;
    }
    else
    {
        auto position = std::ranges::begin(range);
        const auto end = std::ranges::end(range);
        if (position == end)
            return true;
        ElementOf<S> previous = *position;
        for (++position; position != end; ++position)
        {
            ElementOf<S> next = *position;
            if (CollectionDetail::CallRequired(comparison, previous, next) > 0)
                return false;
            previous = std::move(next);
        }
        return true;
    }
}

// Counts of each distinct element, under the element's own equality (hashed, ordered or listed).
template <class E> class ContentCounts
{
public:
    /// Counts one more occurrence of `element`.
    void Add(const E& element)
    {
        if constexpr (Listed)
        {
            for (auto& entry : _counts)
            {
                if (entry.first == element)
                {
                    ++entry.second;
                    return;
                }
            }
            _counts.emplace_back(element, 1);
        }
        else
            ++_counts[element];
    }
    /// How often `element` was added.
    int CountOf(const E& element) const
    {
        if constexpr (Listed)
        {
            for (const auto& entry : _counts)
            {
                if (entry.first == element)
                    return entry.second;
            }
            return 0;
        }
        else
        {
            const auto found = _counts.find(element);
            return found == _counts.end() ? 0 : found->second;
        }
    }
    /// True when both hold the same distinct elements with the same counts.
    bool SameAs(const ContentCounts& other) const
    {
        if (_counts.size() != other._counts.size())
            return false;
        return std::ranges::all_of(_counts,
                                   [&other](const auto& entry) { return other.CountOf(entry.first) == entry.second; });
    }

private:
    static constexpr bool Hashable = requires(const E& element) {
        { std::hash<E>{}(element) } -> std::convertible_to<std::size_t>;
    } && std::equality_comparable<E>;
    static constexpr bool Ordered = requires(const E& a, const E& b) {
        { a < b } -> std::convertible_to<bool>;
    };
    static constexpr bool Listed = !Hashable && !Ordered;

    using Storage = std::conditional_t<Hashable, std::unordered_map<E, int>,
                                       std::conditional_t<Ordered, std::map<E, int>, std::vector<std::pair<E, int>>>>;
    Storage _counts;
};

} // namespace Vesk::Core::Utils::CollectionDetail

namespace Vesk::Core::Utils::CollectionUtils
{

/// Non-descending test. `order` is a comparison (two elements to a negative, zero or positive int), a
/// comparer (an object, pointer or Ptr with Compare(a, b); null means the default ordering), `nullptr`
/// (the default ordering) or a key selector (keys compared by their default ordering). Lists are read
/// by index, other sources in one walk; the comparison gets the earlier element first.
template <class S, class O> bool IsOrdered(const S& source, const O& order)
{
    using E = CollectionDetail::ElementOf<S>;
    if constexpr (CollectionDetail::IsNullLiteral<O>)
        return CollectionDetail::IsOrderedBy(
            source, [](const E& a, const E& b) { return CollectionDetail::DefaultCompare(a, b); });
    else if constexpr (CollectionDetail::ComparerPointer<O, E>)
    {
        if (order == nullptr)
            return CollectionDetail::IsOrderedBy(
                source, [](const E& a, const E& b) { return CollectionDetail::DefaultCompare(a, b); });
        return CollectionDetail::IsOrderedBy(
            source, [&order](const E& a, const E& b) { return static_cast<int>(order->Compare(a, b)); });
    }
    else if constexpr (CollectionDetail::ComparerObject<O, E>)
        return CollectionDetail::IsOrderedBy(
            source, [&order](const E& a, const E& b) { return static_cast<int>(order.Compare(a, b)); });
    else if constexpr (CollectionDetail::Comparison<O, E>)
        return CollectionDetail::IsOrderedBy(source, order);
    else if constexpr (CollectionDetail::KeySelector<O, E>)
    {
        // Both keys are computed afresh for every comparison.
        return CollectionDetail::IsOrderedBy(source, [&order](const E& a, const E& b) {
            return CollectionDetail::DefaultCompare(CollectionDetail::CallRequired(order, a),
                                                    CollectionDetail::CallRequired(order, b));
        });
    }
    else
        static_assert(CollectionDetail::AlwaysFalse<O>, "IsOrdered takes a comparison, comparer or key selector");
}

/// Multiset equality under the elements' own equality, order ignored; null elements are counted like any
/// other. Collections of different counts answer false without a walk.
template <class SA, class SB> bool HasSameContentsAs(const SA& source, const SB& other)
{
    using E = CollectionDetail::ElementOf<SA>;
    const auto& first = CollectionDetail::RequireSource(source);
    const auto& second = CollectionDetail::RequireSource(other);
    if (std::ranges::size(first) != std::ranges::size(second))
        return false;
    CollectionDetail::ContentCounts<E> firstCounts;
    CollectionDetail::ContentCounts<E> secondCounts;
    for (const auto& element : first)
        firstCounts.Add(element);
    for (const auto& element : second)
        secondCounts.Add(element);
    return firstCounts.SameAs(secondCounts);
}

} // namespace Vesk::Core::Utils::CollectionUtils
