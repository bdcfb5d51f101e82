#pragma once

// Generic look-ups, ordering tests, lazy filters and list helpers over standard containers.
//
// A "source" is a range (a standard container, a span, an Engine::Seq), a raw pointer to one or a Ptr to one;
// the pointer forms may be null. Callbacks are any callables; `nullptr`, an empty std::function or an empty
// Delegate counts as a missing callback.

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Any.h"
#include "platform/object/TypeName.h"
#include "platform/sequence/Seq.h"

namespace Vesk::Core::Utils
{

namespace CollectionDetail
{

/// The list indexer's message for an index outside the list.
inline constexpr const char* INDEX_OUT_OF_RANGE_MESSAGE =
    "Index was out of range. Must be non-negative and less than the size of the collection.";

[[noreturn]] inline void ThrowNullReference() { throw Engine::NullReferenceException(); }

[[noreturn]] inline void ThrowIndexOutOfRange()
{
    throw Engine::ArgumentOutOfRangeException(INDEX_OUT_OF_RANGE_MESSAGE, "index");
}

template <class T> struct IsSharedPtr : std::false_type
{
};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type
{
};

template <class T> inline constexpr bool AlwaysFalse = false;

// How a source of each shape is tested for null and reached.
template <class S> struct SourceAccess
{
    static bool IsNull(const S&) { return false; }
    static const S& Get(const S& source) { return source; }
};
template <class R> struct SourceAccess<R*>
{
    static bool IsNull(R* source) { return source == nullptr; }
    static R& Get(R* source) { return *source; }
};
template <class R> struct SourceAccess<std::shared_ptr<R>>
{
    static bool IsNull(const std::shared_ptr<R>& source) { return source == nullptr; }
    static R& Get(const std::shared_ptr<R>& source) { return *source; }
};

template <class S> using Access = SourceAccess<std::remove_cvref_t<S>>;

template <class S> bool IsNullSource(const S& source) { return Access<S>::IsNull(source); }

// The range behind a source that must be present: a null one is a caller error.
template <class S> decltype(auto) RequireSource(const S& source)
{
    if (Access<S>::IsNull(source))
        ThrowNullReference();
    return Access<S>::Get(source);
}

template <class S> using RangeOf = std::remove_reference_t<decltype(Access<S>::Get(std::declval<const S&>()))>;
template <class S> using ElementOf = std::ranges::range_value_t<RangeOf<S>>;

template <class F> inline constexpr bool IsNullLiteral = std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>;

// True for `nullptr`, a null function pointer, an empty std::function or Delegate; false for lambdas.
template <class F> bool IsNullCallable(const F& callable)
{
    if constexpr (IsNullLiteral<F>)
        return true;
    else if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>)
        return callable == nullptr;
    else if constexpr (std::is_class_v<F> && std::is_constructible_v<bool, const F&> &&
                       !std::is_convertible_v<const F&, bool>)
        return !static_cast<bool>(callable); // explicit operator bool: std::function, Delegate
    else
        return false;
}

// Calls a callback that the operation requires; a missing one is a caller error.
template <class F, class... Args> decltype(auto) CallRequired(const F& callable, Args&&... args)
{
    if constexpr (IsNullLiteral<F>)
        ThrowNullReference();
    else
    {
        if (IsNullCallable(callable))
            ThrowNullReference();
        return std::invoke(callable, std::forward<Args>(args)...);
    }
}

// A filter that is missing lets every element through.
template <class F, class E> bool PassesFilter(const F& filter, const E& element)
{
    if constexpr (IsNullLiteral<F>)
        return true;
    else
        return IsNullCallable(filter) || static_cast<bool>(std::invoke(filter, element));
}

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

[[noreturn]] inline void ThrowInvalidCast(const std::string& sourceName, const std::type_info& target)
{
    throw Engine::InvalidCastException("Unable to cast object of type '" + sourceName + "' to type '" +
                                       Engine::TypeName(target) + "'.");
}

// "Is a TTarget" for an element: object references by their class or interface (null is no kind),
// boxed values of an Engine::Any by their exact type.
template <class TTarget, class E> bool TryAsKind(const E& element, TTarget& out)
{
    if constexpr (std::is_same_v<E, Engine::Any>)
        return element.TryGet(out);
    else if constexpr (IsSharedPtr<E>::value && IsSharedPtr<TTarget>::value)
    {
        using From = typename E::element_type;
        using To = typename TTarget::element_type;
        if constexpr (std::is_convertible_v<E, TTarget>)
            out = element;
        else if constexpr (std::is_polymorphic_v<From>)
            out = std::dynamic_pointer_cast<To>(element);
        else
            static_assert(AlwaysFalse<To>, "no kind test between these element types");
        return out != nullptr;
    }
    else if constexpr (std::is_same_v<E, TTarget>)
    {
        out = element;
        return true;
    }
    else
        static_assert(AlwaysFalse<E>, "no kind test between these element types");
}

// The element converted to TParent; one that is not a TParent raises the invalid-cast error. Null stays null.
template <class TParent, class E> TParent ConvertOrThrow(const E& element)
{
    if constexpr (std::is_same_v<E, Engine::Any>)
    {
        if constexpr (IsSharedPtr<TParent>::value)
        {
            if (element.IsNull())
                return TParent();
            TParent converted = element.template As<TParent>();
            if (!converted)
                ThrowInvalidCast(Engine::TypeName(element.Type()), typeid(typename TParent::element_type));
            return converted;
        }
        else
            return element.template As<TParent>();
    }
    else if constexpr (IsSharedPtr<E>::value && IsSharedPtr<TParent>::value)
    {
        if (!element)
            return TParent();
        if constexpr (std::is_convertible_v<E, TParent>)
            return TParent(element);
        else
        {
            TParent converted = std::dynamic_pointer_cast<typename TParent::element_type>(element);
            if (!converted)
            {
                const auto& object = *element;
                ThrowInvalidCast(Engine::TypeName(typeid(object)), typeid(typename TParent::element_type));
            }
            return converted;
        }
    }
    else if constexpr (std::is_convertible_v<const E&, TParent>)
        return static_cast<TParent>(element);
    else
        static_assert(AlwaysFalse<E>, "the elements cannot be converted to TParent");
}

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

} // namespace CollectionDetail

/// Stateless generic algorithms over containers; every operation is reentrant.
class CollectionUtils
{
public:
    /// True when source is null or has no element; reads at most one element of a lazy source.
    template <class S> static bool IsNullOrEmpty(const S& source)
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
    template <std::ranges::range R> static const R& EmptyIfNull(const R& source) { return source; }
    /// The source, or an empty container when it is null.
    template <class R> static const R& EmptyIfNull(const R* source)
    {
        static const R empty{};
        return source != nullptr ? *source : empty;
    }
    /// The source, or a new empty container when it is null.
    template <class R> static std::shared_ptr<R> EmptyIfNull(const std::shared_ptr<R>& source)
    {
        return source != nullptr ? source : std::make_shared<std::remove_const_t<R>>();
    }

    /// 0-based position of the first element equal to value (element == value), or -1.
    template <class S, class V> static int32_t IndexOf(const S& source, const V& value)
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
    template <class S, class V> static bool TryGetIndexOf(const S& source, const V& value, int32_t& index)
    {
        index = CollectionDetail::IsNullSource(source) ? -1 : IndexOf(source, value);
        return index >= 0;
    }

    /// The first element passing predicate, in walk order; false with the default when there is none or
    /// source or predicate is null (then the source is not walked).
    template <class S, class P>
    static bool TryGetFirst(const S& source, const P& predicate, CollectionDetail::ElementOf<S>& resultValue)
    {
        // The getter form with the element itself as the result.
        return TryGetFirst(source, predicate, std::identity{}, resultValue);
    }

    /// resultGetter of the first element passing predicate; false with the default when nothing passes or an
    /// argument is null. The getter runs once, on the match only.
    template <class S, class P, class G, class TResult>
    static bool TryGetFirst(const S& source, const P& predicate, const G& resultGetter, TResult& resultValue)
    {
        resultValue = TResult();
        if constexpr (CollectionDetail::IsNullLiteral<P> || CollectionDetail::IsNullLiteral<G>)
            return false;
        else
        {
            if (CollectionDetail::IsNullSource(source) || CollectionDetail::IsNullCallable(predicate) ||
                CollectionDetail::IsNullCallable(resultGetter))
                return false;
            for (const auto& element : CollectionDetail::Access<S>::Get(source))
            {
                if (std::invoke(predicate, element))
                {
                    resultValue = std::invoke(resultGetter, element);
                    return true;
                }
            }
            return false;
        }
    }

    /// Like TryGetFirst, over the elements that are of kind TResult (a Ptr to a class or interface, or a boxed
    /// value type of an Engine::Any); others and nulls are skipped without calling predicate.
    template <class TResult, class S, class P>
    static bool TryGetFirstT(const S& source, const P& predicate, TResult& resultValue)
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

    /// The passing element with the highest index, searched from the end of the list; false with the default
    /// when nothing passes or an argument is null.
    template <class L, class P>
    static bool TryGetLast(const L& source, const P& predicate, CollectionDetail::ElementOf<L>& resultValue)
    {
        // The getter form with the element itself as the result.
        return TryGetLast(source, predicate, std::identity{}, resultValue);
    }

    /// The getter form of TryGetLast.
    template <class L, class P, class G, class TResult>
    static bool TryGetLast(const L& source, const P& predicate, const G& resultGetter, TResult& resultValue)
    {
        resultValue = TResult();
        if constexpr (CollectionDetail::IsNullLiteral<P> || CollectionDetail::IsNullLiteral<G>)
            return false;
        else
        {
            if (CollectionDetail::IsNullSource(source) || CollectionDetail::IsNullCallable(predicate) ||
                CollectionDetail::IsNullCallable(resultGetter))
                return false;
            const auto& list = CollectionDetail::Access<L>::Get(source);
            for (auto index = static_cast<std::ptrdiff_t>(std::ranges::size(list)) - 1; index >= 0; --index)
            {
                const auto& element = list[static_cast<std::size_t>(index)];
                if (std::invoke(predicate, element))
                {
                    resultValue = std::invoke(resultGetter, element);
                    return true;
                }
            }
            return false;
        }
    }

    /// The element at index clamped to the list; the default for a null list. An empty list raises the
    /// index-out-of-range error (use TryGetClamp when the list may be empty).
    template <class L> static CollectionDetail::ElementOf<L> GetClamp(const L& readOnlyList, int32_t index)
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
    template <class L>
    static bool TryGetClamp(const L& readOnlyList, int32_t index, CollectionDetail::ElementOf<L>& value)
    {
        value = CollectionDetail::ElementOf<L>();
        if (IsNullOrEmpty(readOnlyList))
            return false;
        value = GetClamp(readOnlyList, index);
        return true;
    }

    /// Stores element at index when 0 <= index < length and answers true; otherwise false, array unchanged.
    template <std::ranges::random_access_range A, class E>
    requires std::ranges::sized_range<A>
    static bool TrySetValue(A& source, int32_t index, E&& element)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(source))
            return false;
        std::ranges::begin(source)[index] = std::forward<E>(element);
        return true;
    }
    /// TrySetValue through a pointer; a null array answers false.
    template <class A, class E> static bool TrySetValue(A* source, int32_t index, E&& element)
    {
        return source != nullptr && TrySetValue(*source, index, std::forward<E>(element));
    }
    /// TrySetValue through a Ptr; a null array answers false.
    template <class A, class E> static bool TrySetValue(const std::shared_ptr<A>& source, int32_t index, E&& element)
    {
        return source != nullptr && TrySetValue(*source, index, std::forward<E>(element));
    }

    /// Non-descending test. `order` is a comparison (two elements to a negative, zero or positive int), a
    /// comparer (an object, pointer or Ptr with Compare(a, b); null means the default ordering), `nullptr`
    /// (the default ordering) or a key selector (keys compared by their default ordering). Lists are read
    /// by index, other sources in one walk; the comparison gets the earlier element first.
    template <class S, class O> static bool IsOrdered(const S& source, const O& order)
    {
        using E = CollectionDetail::ElementOf<S>;
        if constexpr (CollectionDetail::IsNullLiteral<O>)
            return IsOrderedBy(source, [](const E& a, const E& b) { return CollectionDetail::DefaultCompare(a, b); });
        else if constexpr (CollectionDetail::ComparerPointer<O, E>)
        {
            if (order == nullptr)
                return IsOrderedBy(source,
                                   [](const E& a, const E& b) { return CollectionDetail::DefaultCompare(a, b); });
            return IsOrderedBy(source,
                               [&order](const E& a, const E& b) { return static_cast<int>(order->Compare(a, b)); });
        }
        else if constexpr (CollectionDetail::ComparerObject<O, E>)
            return IsOrderedBy(source,
                               [&order](const E& a, const E& b) { return static_cast<int>(order.Compare(a, b)); });
        else if constexpr (CollectionDetail::Comparison<O, E>)
            return IsOrderedBy(source, order);
        else if constexpr (CollectionDetail::KeySelector<O, E>)
        {
            // Both keys are computed afresh for every comparison.
            return IsOrderedBy(source, [&order](const E& a, const E& b) {
                return CollectionDetail::DefaultCompare(CollectionDetail::CallRequired(order, a),
                                                        CollectionDetail::CallRequired(order, b));
            });
        }
        else
            static_assert(CollectionDetail::AlwaysFalse<O>, "IsOrdered takes a comparison, comparer or key selector");
    }

    /// The elements for which filter is missing or true, lazily: nothing is read until a walk, and every walk
    /// is a fresh pass calling filter at most once per element. With TTarget given (`Filter<Ptr<Derived>>`,
    /// `Filter<int>`), only the elements of kind TTarget are kept (nulls skipped), converted to TTarget, and
    /// filter takes a TTarget. An lvalue container is read in place and must outlive the walks.
    template <class TTarget = void, class S, class F> static auto Filter(S&& source, F filter)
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
    template <class TParent, class S, class F> static auto FilterT(S&& source, F filter)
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

    /// Calls action on every element in walk order; an action taking (element, index) gets a 32-bit index
    /// counting from 0.
    template <class S, class A> static void ForEach(const S& source, const A& action)
    {
        using E = CollectionDetail::ElementOf<S>;
        const auto& range = CollectionDetail::RequireSource(source);
        if constexpr (std::invocable<const A&, const E&>)
        {
            for (const auto& element : range)
                CollectionDetail::CallRequired(action, element);
        }
        else if constexpr (std::invocable<const A&, const E&, int32_t>)
        {
            int32_t index = 0;
            for (const auto& element : range)
            {
                CollectionDetail::CallRequired(action, element, index);
                ++index;
            }
        }
        else if constexpr (CollectionDetail::IsNullLiteral<A>)
        {
            if (!IsNullOrEmpty(source))
                CollectionDetail::ThrowNullReference();
        }
        else
            static_assert(CollectionDetail::AlwaysFalse<A>, "ForEach takes an action of (element) or (element, index)");
    }

    /// The same list object when it is null or holds at least count elements; otherwise a new list holding a
    /// copy of it followed by value up to exactly count elements. The source is never modified.
    template <class T>
    static std::shared_ptr<std::vector<T>> Pad(const std::shared_ptr<std::vector<T>>& source, int32_t count,
                                               const std::type_identity_t<T>& value)
    {
        if (source == nullptr || static_cast<int64_t>(source->size()) >= count)
            return source;
        return std::make_shared<std::vector<T>>(Pad(*source, count, value));
    }
    /// The value form of Pad: a copy of source extended with value up to count elements.
    template <class T>
    static std::vector<T> Pad(const std::vector<T>& source, int32_t count, const std::type_identity_t<T>& value)
    {
        if (static_cast<int64_t>(source.size()) >= count)
            return source;
        std::vector<T> padded;
        padded.reserve(static_cast<std::size_t>(count));
        padded.insert(padded.end(), source.begin(), source.end());
        padded.resize(static_cast<std::size_t>(count), value);
        return padded;
    }

    /// One pair (listA[i], listB[i]) per element of listA; listB's surplus is ignored, a shorter listB raises
    /// the index-out-of-range error.
    template <class LA, class LB> static auto Pack(const LA& listA, const LB& listB)
    {
        using T1 = CollectionDetail::ElementOf<LA>;
        using T2 = CollectionDetail::ElementOf<LB>;
        const auto& first = CollectionDetail::RequireSource(listA);
        const auto& second = CollectionDetail::RequireSource(listB);
        const std::size_t count = std::ranges::size(first);
        std::vector<std::pair<T1, T2>> pairs;
        pairs.reserve(count);
        for (std::size_t index = 0; index < count; ++index)
        {
            if (index >= std::ranges::size(second))
                CollectionDetail::ThrowIndexOutOfRange();
            pairs.emplace_back(first[index], second[index]);
        }
        return pairs;
    }

    /// Splits value pairs into their first members and their second members, in order.
    template <class T1, class T2>
    static std::pair<std::vector<T1>, std::vector<T2>> Unpack(const std::vector<std::pair<T1, T2>>& list)
    {
        std::pair<std::vector<T1>, std::vector<T2>> lists;
        lists.first.reserve(list.size());
        lists.second.reserve(list.size());
        for (const auto& pair : list)
        {
            lists.first.push_back(pair.first);
            lists.second.push_back(pair.second);
        }
        return lists;
    }
    /// Splits reference pairs into a reference pair of two new lists; a null pair is a caller error.
    template <class T1, class T2>
    static std::shared_ptr<std::pair<std::vector<T1>, std::vector<T2>>>
    Unpack(const std::vector<std::shared_ptr<std::pair<T1, T2>>>& list)
    {
        auto lists = std::make_shared<std::pair<std::vector<T1>, std::vector<T2>>>();
        lists->first.reserve(list.size());
        lists->second.reserve(list.size());
        for (const auto& pair : list)
        {
            if (pair == nullptr)
                CollectionDetail::ThrowNullReference();
            lists->first.push_back(pair->first);
            lists->second.push_back(pair->second);
        }
        return lists;
    }

    /// Multiset equality under the elements' own equality, order ignored; null elements are counted like any
    /// other. Collections of different counts answer false without a walk.
    template <class SA, class SB> static bool HasSameContentsAs(const SA& source, const SB& other)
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

private:
    template <class S, class C> static bool IsOrderedBy(const S& source, const C& comparison)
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
            CollectionDetail::ElementOf<S> previous = *position;
            for (++position; position != end; ++position)
            {
                CollectionDetail::ElementOf<S> next = *position;
                if (CollectionDetail::CallRequired(comparison, previous, next) > 0)
                    return false;
                previous = std::move(next);
            }
            return true;
        }
    }
};

} // namespace Vesk::Core::Utils
