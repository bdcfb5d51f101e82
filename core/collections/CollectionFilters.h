#pragma once

// Lazy filters: re-walkable sequences of the elements that pass (sources as in CollectionDetail.h).

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

#include "core/collections/CollectionDetail.h"
#include "core/collections/CollectionKinds.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Core::Utils::CollectionDetail
{

// A factory of passes over a source, for Seq. Containers given as lvalues are read in place (they must
// outlive every walk), rvalue containers are kept, Seqs are copied, pointers are kept and checked per walk.
template <class E, class S> std::function<std::function<std::optional<E>()>()> MakePasses(S&& source)
{
    using Source = std::remove_cvref_t<S>;
    using Cursor = std::function<std::optional<E>()>;
    if constexpr (std::is_same_v<Source, Engine::Seq<E>>)
    {
        Engine::Seq<E> sequence = std::forward<S>(source);
        return [sequence]() -> Cursor { return sequence.MakePass(); };
    }
    else
    {
        // The holder keeps whatever must stay alive; `range` finds the range through it.
        auto makeCursor = [](auto holder, const auto* range) -> Cursor {
            if (range == nullptr)
                ThrowNullReference();
            auto position = std::ranges::begin(*range);
            return [holder, range, position]() mutable -> std::optional<E> {
                if (position == std::ranges::end(*range))
                    return std::nullopt;
                std::optional<E> item(*position);
                ++position;
                return item;
            };
        };
        if constexpr (std::is_pointer_v<Source>)
        {
            const auto* range = source;
            return [makeCursor, range]() -> Cursor { return makeCursor(nullptr, range); };
        }
        else if constexpr (IsSharedPtr<Source>::value)
        {
            std::shared_ptr<const typename Source::element_type> owned = source;
            return [makeCursor, owned]() -> Cursor { return makeCursor(owned, owned.get()); };
        }
        else if constexpr (std::is_lvalue_reference_v<S>)
        {
            const Source* range = &source;
            return [makeCursor, range]() -> Cursor { return makeCursor(nullptr, range); };
        }
        else
        {
            auto owned = std::make_shared<const Source>(std::forward<S>(source));
            return [makeCursor, owned]() -> Cursor { return makeCursor(owned, owned.get()); };
        }
    }
}

} // namespace Vesk::Core::Utils::CollectionDetail

namespace Vesk::Core::Utils::CollectionUtils
{

/// The elements for which filter is missing or true, lazily: nothing is read until a walk, and every walk
/// is a fresh pass calling filter at most once per element. With TTarget given (`Filter<Ptr<Derived>>`,
/// `Filter<int>`), only the elements of kind TTarget are kept (nulls skipped), converted to TTarget, and
/// filter takes a TTarget. An lvalue container is read in place and must outlive the walks.
template <class TTarget = void, class S, class F> auto Filter(S&& source, F filter)
{
    using E = CollectionDetail::ElementOf<S>;
    if constexpr (std::is_void_v<TTarget>)
    {
        auto passes = CollectionDetail::MakePasses<E>(std::forward<S>(source));
        using Cursor = typename Engine::Seq<E>::Cursor;
        return Engine::Seq<E>([passes, filter]() -> Cursor {
            Cursor inner = passes();
            return [inner, filter]() -> std::optional<E> {
                for (std::optional<E> item = inner(); item; item = inner())
                {
                    if (CollectionDetail::PassesFilter(filter, *item))
                        return item;
                }
                return std::nullopt;
            };
        });
    }
    else
    {
        auto passes = CollectionDetail::MakePasses<E>(std::forward<S>(source));
        using Cursor = typename Engine::Seq<TTarget>::Cursor;
        return Engine::Seq<TTarget>([passes, filter]() -> Cursor {
            auto inner = passes();
            return [inner, filter]() -> std::optional<TTarget> {
                for (std::optional<E> item = inner(); item; item = inner())
                {
                    TTarget converted;
                    if (CollectionDetail::TryAsKind(*item, converted) &&
                        CollectionDetail::PassesFilter(filter, static_cast<const TTarget&>(converted)))
                        return converted;
                }
                return std::nullopt;
            };
        });
    }
}

/// The elements for which filter is missing or true when called with the element converted to TParent,
/// lazily; the elements themselves are yielded. With a filter set, an element that is not a TParent
/// raises the invalid-cast error where the walk reaches it.
template <class TParent, class S, class F> auto FilterT(S&& source, F filter)
{
    using E = CollectionDetail::ElementOf<S>;
    auto passes = CollectionDetail::MakePasses<E>(std::forward<S>(source));
    using Cursor = typename Engine::Seq<E>::Cursor;
    return Engine::Seq<E>([passes, filter]() -> Cursor {
        Cursor inner = passes();
        return [inner, filter]() -> std::optional<E> {
            for (std::optional<E> item = inner(); item; item = inner())
            {
                if (CollectionDetail::IsNullCallable(filter))
                    return item;
                if constexpr (!CollectionDetail::IsNullLiteral<F>)
                {
                    const TParent parent = CollectionDetail::ConvertOrThrow<TParent>(*item);
                    if (std::invoke(filter, parent))
                        return item;
                }
            }
            return std::nullopt;
        };
    });
}

} // namespace Vesk::Core::Utils::CollectionUtils
