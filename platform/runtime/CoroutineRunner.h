#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Coroutine.h"

namespace Engine
{

class MonoBehaviour;

/// Runs the routines of one Runtime: starts them, resumes them when their waits are over, ends them.
/// Engine-internal; game code uses MonoBehaviour::StartCoroutine.
class CoroutineRunner
{
public:
    CoroutineRunner();
    ~CoroutineRunner();

    /// Starts a routine owned by `owner` and runs it to its first wait.
    Ptr<Coroutine> Start(MonoBehaviour* owner, IEnumerator routine);
    /// Ends a routine; one that is running right now ends when it next suspends.
    void Stop(Coroutine& routine);
    /// Resumes routines whose waits are over: `endOfFrame` selects end-of-frame waits or all others.
    void ResumeWaits(bool endOfFrame);
    /// Ends every routine without resuming any (teardown).
    void StopAll();
    /// Routines not yet ended.
    int RunningCount() const;
    /// Marks whether this frame's end-of-frame waits have run (end-of-frame yields then wait a frame).
    void SetEndOfFramePassed(bool passed) { _endOfFramePassed = passed; }
    /// Marks whether a frame is in progress.
    void SetInFrame(bool inFrame) { _inFrame = inFrame; }

private:
    void Advance(Coroutine& routine);
    bool IsReady(Coroutine& routine);
    void Finish(Coroutine& routine);
    void Compact();

    std::vector<Ptr<Coroutine>> _running;
    bool _endOfFramePassed = false;
    bool _inFrame = false;
    // True while ResumeWaits walks _running by index: StopAll then ends routines but keeps the list.
    bool _walking = false;
};

} // namespace Engine
