#pragma once

#include <vector>

#include "platform/object/Object.h"

namespace Cogfront
{

// Calls `call` with each handler still alive: handlers are held weakly so a destroyed one is skipped, not kept.
template <class T, class F> void ForEachAlive(const std::vector<Engine::Weak<T>>& handlers, F&& call)
{
    for (const Engine::Weak<T>& weak : handlers)
        if (const Engine::Ptr<T> handler = weak.lock(); Engine::IsAlive(handler))
            call(*handler);
}

} // namespace Cogfront
