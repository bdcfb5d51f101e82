#pragma once

// Iteration with an action, with or without the element's index (sources as in CollectionDetail.h).

#include <concepts>
#include <cstdint>

#include "core/collections/CollectionAccess.h"
#include "core/collections/CollectionDetail.h"

namespace Vesk::Core::Utils::CollectionUtils
{

/// Calls action on every element in walk order; an action taking (element, index) gets a 32-bit index
/// counting from 0.
template <class S, class A> void ForEach(const S& source, const A& action)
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
        if (!CollectionUtils::IsNullOrEmpty(source))
            CollectionDetail::ThrowNullReference();
    }
    else
        static_assert(CollectionDetail::AlwaysFalse<A>, "ForEach takes an action of (element) or (element, index)");
}

} // namespace Vesk::Core::Utils::CollectionUtils
