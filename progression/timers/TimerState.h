#pragma once

namespace Vesk::Timer
{

/// Where a named timer is in its life, as handlers and controllers report it.
enum class TimerState : int
{
    /// No timer followed: a handler that is disabled or has no ID.
    Undefined = 0,
    /// A valid ID that no running, paused or expired timer has.
    NotRunning = 1,
    Running = 2,
    Paused = 3,
    Expired = 4,
};

} // namespace Vesk::Timer
