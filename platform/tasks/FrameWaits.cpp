/*
 * Turns each kind of wait into a due frame, a due time or a predicate and passes it to the wait
 * queue of the current scheduler, which makes the task. Arguments are checked before the scheduler
 * is looked up, so a bad one is reported even when none is running.
 */
#include "platform/tasks/FrameWaits.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/FrameWaitQueue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine::Tasks
{
namespace
{

IFrameScheduler& RequireScheduler()
{
    IFrameScheduler* scheduler = CurrentFrameScheduler();
    if (!scheduler)
        throw InvalidOperationException("No frame scheduler is running.");
    return *scheduler;
}

} // namespace

Task<> NextFrame(CancellationToken token)
{
    // Frame 0 has already passed, so the queue picks the earliest frame it allows.
    return RequireScheduler().Waits().WaitForFrame(FrameStage::Update, 0, std::move(token));
}

Task<> DelayFrame(int frames, CancellationToken token)
{
    if (frames < 0)
        throw ArgumentOutOfRangeException("The frame count must not be negative.", "frames");
    IFrameScheduler& scheduler = RequireScheduler();
    // Added in 64 bits, then capped: at frame 2147483640 a wait of 100 gives 2147483740, which
    // becomes 2147483647 instead of overflowing.
    const std::int64_t target = std::int64_t{scheduler.FrameCount()} + std::max(frames, 1);
    const int dueFrame = static_cast<int>(std::min<std::int64_t>(target, std::numeric_limits<int>::max()));
    return scheduler.Waits().WaitForFrame(FrameStage::Update, dueFrame, std::move(token));
}

Task<> Delay(double seconds, bool ignoreTimeScale, CancellationToken token)
{
    // Negated because comparisons with NaN are false: `seconds < 0.0` would let NaN through.
    if (!(seconds >= 0.0))
        throw ArgumentOutOfRangeException("The delay must not be negative.", "seconds");
    IFrameScheduler& scheduler = RequireScheduler();
    const double start = ignoreTimeScale ? scheduler.UnscaledTime() : scheduler.Time();
    return scheduler.Waits().WaitForTime(start + seconds, ignoreTimeScale, std::move(token));
}

Task<> WaitForEndOfFrame(CancellationToken token)
{
    return RequireScheduler().Waits().WaitForFrame(FrameStage::EndOfFrame, 0, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token)
{
    if (!predicate)
        throw ArgumentNullException("Value cannot be null.", "predicate");
    return RequireScheduler().Waits().WaitUntil(std::move(predicate), std::move(token));
}

} // namespace Engine::Tasks
