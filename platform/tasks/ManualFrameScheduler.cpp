#include "platform/tasks/ManualFrameScheduler.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"

#include <exception>
#include <utility>

namespace Engine
{

ManualFrameScheduler::~ManualFrameScheduler()
{
    // Routines first: a cycle of routines waiting on each other would outlive the dropped waits.
    _routines.ShutDown();
    _update.clear();
    _endOfFrame.clear();
    if (CurrentFrameScheduler() == this)
        SetCurrentFrameScheduler(nullptr);
}

void ManualFrameScheduler::Schedule(FrameStage stage, std::function<bool()> isReady, std::function<void()> resume)
{
    const bool endsThisFrame = stage == FrameStage::EndOfFrame && _inUpdateStage;
    Entry entry{endsThisFrame ? _frameCount : _frameCount + 1, std::move(isReady), std::move(resume)};
    (stage == FrameStage::Update ? _update : _endOfFrame).push_back(std::move(entry));
}

void ManualFrameScheduler::Step(double deltaSeconds)
{
    ++_frameCount;
    _unscaledTime += deltaSeconds;
    _time += deltaSeconds * _timeScale;
    _inUpdateStage = true;
    RunStage(_update);
    _inUpdateStage = false;
    RunStage(_endOfFrame);
}

void ManualFrameScheduler::StepFrames(int frames, double deltaSeconds)
{
    for (int frame = 0; frame < frames; ++frame)
        Step(deltaSeconds);
}

void ManualFrameScheduler::RunStage(std::vector<Entry>& queue)
{
    // Resumed work may schedule more: it lands in `queue` and waits for a later frame.
    std::vector<Entry> polled = std::move(queue);
    queue.clear();
    std::vector<Entry> kept;
    for (Entry& entry : polled)
    {
        bool ready = entry.FirstPollFrame <= _frameCount;
        try
        {
            if (ready && entry.IsReady)
                ready = entry.IsReady();
            if (ready)
                entry.Resume();
        }
        catch (...)
        {
            ENGINE_LOG_EXCEPTION(DescribeException(std::current_exception()));
            ready = true;
        }
        if (!ready)
            kept.push_back(std::move(entry));
        else
            entry = {};
    }
    kept.insert(kept.end(), std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
    queue = std::move(kept);
}

} // namespace Engine
