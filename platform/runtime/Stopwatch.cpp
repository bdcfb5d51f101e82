/*
 * Sums finished intervals in _elapsed and, while _running is set, adds the open one measured from
 * _startedAt.
 */
#include "platform/runtime/Stopwatch.h"

#include "platform/runtime/Clock.h"

namespace Engine
{

Stopwatch Stopwatch::StartNew()
{
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start()
{
    if (_running)
        return;
    _startedAt = Clock::Current().MonotonicMilliseconds();
    _running = true;
}

void Stopwatch::Stop()
{
    if (!_running)
        return;
    _elapsed += Clock::Current().MonotonicMilliseconds() - _startedAt;
    _running = false;
}

void Stopwatch::Reset()
{
    _elapsed = 0;
    _running = false;
}

void Stopwatch::Restart()
{
    // Reset clears _running first; otherwise Start would return early on a running stopwatch and
    // keep the old _startedAt.
    Reset();
    Start();
}

int64_t Stopwatch::ElapsedMilliseconds() const
{
    if (!_running)
        return _elapsed;
    return _elapsed + (Clock::Current().MonotonicMilliseconds() - _startedAt);
}

} // namespace Engine
