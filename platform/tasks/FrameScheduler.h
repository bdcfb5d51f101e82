#pragma once

#include <functional>

namespace Engine
{

class FrameWaitQueue;
class RoutineScope;

/// Where in a frame a scheduled wait resumes.
enum class FrameStage
{
    /// After the frame's updates (the "resumed waits and tasks" step of the frame loop).
    Update,
    /// At the end of the frame, after drawing.
    EndOfFrame,
};

/// What frame-based waits of tasks run on. The engine's frame loop implements it; tests without an
/// engine use ManualFrameScheduler. Every call happens on the main thread.
class IFrameScheduler
{
public:
    virtual ~IFrameScheduler() = default;

    /// Calls `resume` once, at `stage` of a frame (never inside this call), the first time `isReady`
    /// answers true; `isReady` is polled once per frame at that stage. Update-stage waits are first polled
    /// in the next frame. End-of-frame waits are first polled at the end of the current frame when scheduled
    /// before that frame's end-of-frame step (as an end-of-frame wait begun in an update ends that frame),
    /// else at the end of the next frame. An empty `isReady` means "ready at the first poll".
    virtual void Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume) = 0;

    /// The waits queued on this frame loop, kept by when they are due; the scheduler runs its stages each
    /// frame and drops what is left when it stops. Schedule and the task library's frame waits fill it.
    virtual FrameWaitQueue& Waits() = 0;

    /// Frames completed since start-up.
    virtual int FrameCount() const = 0;
    /// Scaled game time in seconds (held while the time scale is 0).
    virtual double Time() const = 0;
    /// Unscaled time in seconds since start-up.
    virtual double UnscaledTime() const = 0;

    /// The task routines started while this scheduler is current, shut down when it stops; null for a
    /// scheduler that keeps none (its routines then end only by completing or by waiting on a task that
    /// can never complete).
    virtual RoutineScope* Routines() { return nullptr; }
};

namespace TaskDetail
{
// Read on every coroutine start, so kept where the read inlines.
extern IFrameScheduler* g_currentFrameScheduler;
} // namespace TaskDetail

/// The scheduler task waits use. Set by the engine when it starts; null when none runs.
inline IFrameScheduler* CurrentFrameScheduler() { return TaskDetail::g_currentFrameScheduler; }
void SetCurrentFrameScheduler(IFrameScheduler* scheduler);

} // namespace Engine
