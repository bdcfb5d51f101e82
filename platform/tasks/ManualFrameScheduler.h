#pragma once

#include "platform/tasks/FrameScheduler.h"
#include "platform/tasks/FrameWaitQueue.h"
#include "platform/tasks/RoutineScope.h"

#include <functional>

namespace Engine
{

/// A frame scheduler driven by hand, for tests and tools without an engine: each Step() is one frame.
class ManualFrameScheduler final : public IFrameScheduler
{
public:
    ManualFrameScheduler() = default;
    /// Stops: destroys the routines started under it that are still waiting (without resuming them),
    /// then drops the queued waits.
    ~ManualFrameScheduler() override;
    ManualFrameScheduler(const ManualFrameScheduler&) = delete;
    ManualFrameScheduler& operator=(const ManualFrameScheduler&) = delete;

    /// Queues a wait; first polled as IFrameScheduler describes (end-of-frame waits queued inside a
    /// frame's update stage end that same frame).
    void Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume) override;

    /// Frames stepped so far.
    int FrameCount() const override { return _frameCount; }
    /// Scaled time in seconds (held while the time scale is 0).
    double Time() const override { return _time; }
    /// Unscaled time in seconds.
    double UnscaledTime() const override { return _unscaledTime; }

    /// Runs one frame: frame count +1, time +delta (scaled for Time()), then the due Update-stage waits,
    /// then the due EndOfFrame-stage waits, each in the order they were scheduled (FrameWaitQueue).
    void Step(double deltaSeconds);
    /// Runs `frames` frames of `deltaSeconds` each.
    void StepFrames(int frames, double deltaSeconds);

    /// Factor applied to the delta for Time() (1 by default; 0 pauses scaled time).
    double TimeScale() const { return _timeScale; }
    /// Sets the factor applied to the delta for Time().
    void SetTimeScale(double timeScale) { _timeScale = timeScale; }

    /// Waits still queued, over both stages.
    int PendingCount() const { return _waits.Count(); }

    /// The waits queued on this scheduler.
    FrameWaitQueue& Waits() override { return _waits; }
    /// The task routines started while this scheduler was current.
    RoutineScope* Routines() override { return &_routines; }

private:
    int _frameCount = 0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _timeScale = 1.0;
    FrameWaitQueue _waits{*this};
    RoutineScope _routines;
};

} // namespace Engine
