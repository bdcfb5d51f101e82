#pragma once

#include "platform/diagnostics/Exceptions.h"

namespace Engine::Detail
{

/// The component `index` (known to be in range) of `First, Rest...`: a chain of comparisons, as a switch
/// over the components would be, which folds away when the index is a constant.
template <auto First, auto... Rest, class Self> constexpr auto& ComponentInRange(Self& self, int index)
{
    if constexpr (sizeof...(Rest) == 0)
        return self.*First;
    else if (index == 0)
        return self.*First;
    else
        return ComponentInRange<Rest...>(self, index - 1);
}

/// The component `index` of a small value type whose components are `Members...` (member pointers, in order),
/// const when `self` is, so one function serves both indexers. Any other index throws
/// IndexOutOfRangeException with the text `message()` gives.
template <auto... Members, class Self, class Message>
constexpr auto& ComponentAt(Self& self, int index, Message message)
{
    if (index < 0 || index >= static_cast<int>(sizeof...(Members)))
        throw IndexOutOfRangeException(message());
    return ComponentInRange<Members...>(self, index);
}

} // namespace Engine::Detail
