#pragma once

// Engine callbacks into game code never let an exception escape into the frame loop.

#include <utility>

namespace Engine::Detail
{

/// Logs the exception being handled as "Exception: <kind>: <message>".
void LogCurrentException();

/// Runs `callback`; an exception escaping it is logged and swallowed.
template <class F> void Guarded(F&& callback)
{
    try
    {
        std::forward<F>(callback)();
    }
    catch (...)
    {
        LogCurrentException();
    }
}

} // namespace Engine::Detail
