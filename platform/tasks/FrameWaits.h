#pragma once

// Waits counted in frames or game time, run on CurrentFrameScheduler(). Each answers a task without
// value that completes at a later frame (never inside the call that made it), or is canceled with an
// OperationCanceledException when its token is cancelled first: at once through the token's callback,
// and again checked whenever the wait is polled. Every wait throws InvalidOperationException when no
// frame scheduler is running, and answers an already canceled task for an already cancelled token.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameScheduler.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace Engine::Tasks
{

/// Completes at the Update stage of the next frame.
Task<> NextFrame(CancellationToken token = {});

/// Completes at the Update stage of the frame `frames` frames from now (0 behaves as 1).
/// Throws ArgumentOutOfRangeException for a negative count.
Task<> DelayFrame(int frames, CancellationToken token = {});

/// Completes at the Update stage of the first frame at which `seconds` have passed: scaled time
/// (Time(), held while the time scale is 0) or, with `ignoreTimeScale`, real time (UnscaledTime()).
/// Throws ArgumentOutOfRangeException for a negative or NaN duration.
Task<> Delay(double seconds, bool ignoreTimeScale = false, CancellationToken token = {});

/// Completes at the EndOfFrame stage of the next frame.
Task<> WaitForEndOfFrame(CancellationToken token = {});

/// Completes at the Update stage of the first later frame at which `predicate` answers true (polled once
/// per frame from the next frame on). An exception from the predicate fails the task.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

} // namespace Engine::Tasks
