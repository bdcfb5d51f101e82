#pragma once

#include <cstdint>

namespace Engine
{

/// Measures elapsed time in whole milliseconds on the monotonic counter of the installed clock.
class Stopwatch
{
public:
    /// A stopped stopwatch at zero.
    Stopwatch() = default;

    /// A new stopwatch, already running.
    static Stopwatch StartNew();

    /// Starts or resumes measuring; nothing when running.
    void Start();
    /// Stops measuring and keeps the elapsed time; nothing when stopped.
    void Stop();
    /// Stops and sets the elapsed time to zero.
    void Reset();
    /// Sets the elapsed time to zero and starts measuring.
    void Restart();

    /// True while measuring.
    bool IsRunning() const { return _running; }
    /// Whole milliseconds measured so far, including the running interval.
    int64_t ElapsedMilliseconds() const;

private:
    int64_t _elapsed = 0;
    int64_t _startedAt = 0;
    bool _running = false;
};

} // namespace Engine
