#pragma once

// Look-ups by value or predicate with a try-pattern result (sources as in CollectionDetail.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <utility>

#include "core/collections/CollectionDetail.h"
#include "core/collections/CollectionKinds.h"

namespace Vesk::Core::Utils::CollectionDetail
{

// The getter forms of TryGetFirst and TryGetLast: false with the default when an argument is null (then the
// source is not walked), else resultGetter of the first element passing predicate in the order `walk(elements,
// visit)` offers them to `visit`, which answers true on the match and ends the walk.
template <class S, class P, class G, class TResult, class Walk>
bool TryGetPassing(const S& source, const P& predicate, const G& resultGetter, TResult& resultValue, Walk walk)
{
    resultValue = TResult();
    if constexpr (IsNullLiteral<P> || IsNullLiteral<G>)
        return false;
    else
    {
        if (IsNullSource(source) || IsNullCallable(predicate) || IsNullCallable(resultGetter))
            return false;
        return walk(Access<S>::Get(source), [&](const auto& element) {
            if (!std::invoke(predicate, element))
                return false;
            resultValue = std::invoke(resultGetter, element);
            return true;
        });
    }
}

} // namespace Vesk::Core::Utils::CollectionDetail

namespace Vesk::Core::Utils::CollectionUtils
{

/// 0-based position of the first element equal to value (element == value), or -1.
template <class S, class V> int32_t IndexOf(const S& source, const V& value)
{
    int32_t index = 0;
    for (const auto& element : CollectionDetail::RequireSource(source))
    {
        if (element == value)
            return index;
        ++index;
    }
    return -1;
}

/// index = IndexOf(source, value); true when found. A null source answers false with -1.
template <class S, class V> bool TryGetIndexOf(const S& source, const V& value, int32_t& index)
{
    index = CollectionDetail::IsNullSource(source) ? -1 : CollectionUtils::IndexOf(source, value);
    return index >= 0;
}

/// resultGetter of the first element passing predicate, in walk order; false with the default when nothing
/// passes or an argument is null (then the source is not walked). The getter runs once, on the match only.
template <class S, class P, class G, class TResult>
bool TryGetFirst(const S& source, const P& predicate, const G& resultGetter, TResult& resultValue)
{
    return CollectionDetail::TryGetPassing(source, predicate, resultGetter, resultValue,
                                           [](const auto& elements, const auto& visit) {
                                               for (const auto& element : elements)
                                                   if (visit(element))
                                                       return true;
                                               return false;
                                           });
}

/// The first element passing predicate, in walk order; false with the default when there is none or
/// source or predicate is null (then the source is not walked).
template <class S, class P>
bool TryGetFirst(const S& source, const P& predicate, CollectionDetail::ElementOf<S>& resultValue)
{
    // The getter form with the element itself as the result.
    return CollectionUtils::TryGetFirst(source, predicate, std::identity{}, resultValue);
}

/// Like TryGetFirst, over the elements that are of kind TResult (a Ptr to a class or interface, or a boxed
/// value type of an Engine::Any); others and nulls are skipped without calling predicate.
template <class TResult, class S, class P> bool TryGetFirstT(const S& source, const P& predicate, TResult& resultValue)
{
    resultValue = TResult();
    if constexpr (CollectionDetail::IsNullLiteral<P>)
        return false;
    else
    {
        if (CollectionDetail::IsNullSource(source) || CollectionDetail::IsNullCallable(predicate))
            return false;
        for (const auto& element : CollectionDetail::Access<S>::Get(source))
        {
            TResult candidate;
            if (!CollectionDetail::TryAsKind(element, candidate))
                continue;
            if (std::invoke(predicate, static_cast<const TResult&>(candidate)))
            {
                resultValue = std::move(candidate);
                return true;
            }
        }
        return false;
    }
}

/// The getter form of TryGetLast: resultGetter of the passing element with the highest index.
template <class L, class P, class G, class TResult>
bool TryGetLast(const L& source, const P& predicate, const G& resultGetter, TResult& resultValue)
{
    return CollectionDetail::TryGetPassing(
        source, predicate, resultGetter, resultValue, [](const auto& list, const auto& visit) {
            for (auto index = static_cast<std::ptrdiff_t>(std::ranges::size(list)) - 1; index >= 0; --index)
                if (visit(list[static_cast<std::size_t>(index)]))
                    return true;
            return false;
        });
}

/// The passing element with the highest index, searched from the end of the list; false with the default
/// when nothing passes or an argument is null.
template <class L, class P>
bool TryGetLast(const L& source, const P& predicate, CollectionDetail::ElementOf<L>& resultValue)
{
    // The getter form with the element itself as the result.
    return CollectionUtils::TryGetLast(source, predicate, std::identity{}, resultValue);
}

} // namespace Vesk::Core::Utils::CollectionUtils
