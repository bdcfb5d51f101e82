/*
 * Moves the frame count and both clocks forward before running the two stages, so waits resumed in
 * a step already see the new frame's values.
 */
#include "platform/tasks/ManualFrameScheduler.h"

#include <utility>

namespace Engine
{

ManualFrameScheduler::~ManualFrameScheduler()
{
    // Routines first: a cycle of routines waiting on each other would outlive the dropped waits.
    _routines.ShutDown();
    _waits.Clear();
    // Another scheduler may be current by now, and it must stay so.
    if (CurrentFrameScheduler() == this)
        SetCurrentFrameScheduler(nullptr);
}

void ManualFrameScheduler::Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume)
{
    _waits.Schedule(stage, std::move(isReady), std::move(resume));
}

void ManualFrameScheduler::Step(double deltaSeconds)
{
    ++_frameCount;
    _unscaledTime += deltaSeconds;
    // At scale 0.5, a delta of 0.2 adds 0.1 here.
    _time += deltaSeconds * _timeScale;
    _waits.RunStage(FrameStage::Update);
    _waits.RunStage(FrameStage::EndOfFrame);
}

void ManualFrameScheduler::StepFrames(int frames, double deltaSeconds)
{
    for (int frame = 0; frame < frames; ++frame)
        Step(deltaSeconds);
}

} // namespace Engine
