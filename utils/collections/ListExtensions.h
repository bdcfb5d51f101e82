#pragma once

#include <functional>
#include <vector>

namespace Vesk::Utils::Helpers
{

// A namespace so that the generic list helpers, written elsewhere, can join it.
namespace ListExtensions
{

/// Calls every present action in list order; nothing for a missing list. An action's error stops the walk and
/// reaches the caller.
inline void InvokeAll(const std::vector<std::function<void()>>* actions)
{
    if (actions == nullptr)
        return;
    for (const auto& action : *actions)
        if (action)
            action();
}

/// InvokeAll over a list that is present.
inline void InvokeAll(const std::vector<std::function<void()>>& actions) { InvokeAll(&actions); }

} // namespace ListExtensions

} // namespace Vesk::Utils::Helpers
