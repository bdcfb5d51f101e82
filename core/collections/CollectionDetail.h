#pragma once

// What the collection algorithms (namespace CollectionUtils, one header per group) share: how a source is
// tested for null and reached, and how a callback is tested for being missing and called. The algorithms are
// stateless; every operation is reentrant.
//
// A "source" is a range (a standard container, a span, an Engine::Seq), a raw pointer to one or a Ptr to one;
// the pointer forms may be null. Callbacks are any callables; `nullptr`, an empty std::function or an empty
// Delegate counts as a missing callback.

#include <cstddef>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Core::Utils::CollectionDetail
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

} // namespace Vesk::Core::Utils::CollectionDetail
