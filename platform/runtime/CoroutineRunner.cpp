#include "platform/runtime/CoroutineRunner.h"

#include <algorithm>

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/runtime/TimeState.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{

using Detail::YieldKind;

CoroutineRunner::CoroutineRunner() { _running.reserve(256); }

CoroutineRunner::~CoroutineRunner() { StopAll(); }

Ptr<Coroutine> CoroutineRunner::Start(MonoBehaviour* owner, IEnumerator routine)
{
    auto coroutine = std::make_shared<Coroutine>();
    coroutine->_routine = std::move(routine);
    coroutine->_top = coroutine->_routine._handle;
    if (!coroutine->_top || coroutine->_top.done())
    {
        coroutine->_finished = true;
        coroutine->_routine = IEnumerator();
        return coroutine;
    }
    coroutine->_owner = owner;
    if (owner != nullptr)
        owner->AttachCoroutine(*coroutine);
    _running.push_back(coroutine);
    Advance(*coroutine);
    return coroutine;
}

void CoroutineRunner::Advance(Coroutine& routine)
{
    Detail::TimeState& times = Detail::Times();
    routine._resuming = true;
    while (true)
    {
        IEnumerator::Handle top = routine._top;
        top.resume();
        if (routine._stopRequested)
            break;
        IEnumeratorPromise& promise = top.promise();
        if (top.done())
        {
            if (promise.error)
            {
                std::exception_ptr error = promise.error;
                Detail::Guarded([&] { std::rethrow_exception(error); });
                break;
            }
            if (!promise.parent)
                break;
            // A nested routine ended: its parent goes on within the same step.
            IEnumerator::Handle parent = promise.parent;
            routine._top = parent;
            parent.promise().nested = IEnumerator();
            continue;
        }
        switch (promise.kind)
        {
        case YieldKind::Nested:
            if (!promise.nested.IsValid() || promise.nested.IsDone())
            {
                promise.nested = IEnumerator();
                continue;
            }
            promise.nested._handle.promise().parent = top;
            routine._top = promise.nested._handle;
            continue;
        case YieldKind::Routine:
            if (!promise.routine || !promise.routine->IsRunning() || promise.routine.get() == &routine)
            {
                promise.routine.reset();
                continue;
            }
            break;
        case YieldKind::Custom:
        {
            // The engine asks a yielded wait at once, so a wait that is over costs no frame and one of N polls
            // ends N frames later.
            bool keepWaiting = false;
            try
            {
                keepWaiting = promise.custom && promise.custom->keepWaiting();
            }
            catch (...)
            {
                // As in a later poll: a failing wait ends its routine.
                Detail::LogCurrentException();
                routine._stopRequested = true;
            }
            if (routine._stopRequested)
            {
                routine._resuming = false;
                Finish(routine);
                return;
            }
            if (!keepWaiting)
            {
                promise.custom.reset();
                continue;
            }
            break;
        }
        default:
            break;
        }
        // Suspended on a wait: note when it may end.
        routine._waitKind = promise.kind;
        routine._readyFrame = times.frameCount + 1;
        if (promise.kind == YieldKind::Seconds)
            routine._until = times.time + promise.seconds;
        else if (promise.kind == YieldKind::SecondsRealtime)
            routine._until = times.realtimeSinceStartup + promise.seconds;
        else if (promise.kind == YieldKind::EndOfFrame && _inFrame && !_endOfFramePassed)
            routine._readyFrame = times.frameCount;
        routine._resuming = false;
        return;
    }
    routine._resuming = false;
    Finish(routine);
}

bool CoroutineRunner::IsReady(Coroutine& routine)
{
    const Detail::TimeState& times = Detail::Times();
    if (routine._readyFrame > times.frameCount)
        return false;
    IEnumeratorPromise& promise = routine._top.promise();
    switch (routine._waitKind)
    {
    case YieldKind::Seconds:
        return times.time >= routine._until;
    case YieldKind::SecondsRealtime:
        return times.realtimeSinceStartup >= routine._until;
    case YieldKind::Until:
        return !promise.predicate || promise.predicate();
    case YieldKind::While:
        return !promise.predicate || !promise.predicate();
    case YieldKind::Custom:
        return !promise.custom || !promise.custom->keepWaiting();
    case YieldKind::Routine:
        return !promise.routine || !promise.routine->IsRunning();
    default:
        return true;
    }
}

void CoroutineRunner::ResumeWaits(bool endOfFrame)
{
    size_t count = _running.size();
    _walking = true;
    for (size_t index = 0; index < count; ++index)
    {
        Coroutine* routine = _running[index].get();
        if (routine->_finished || routine->_resuming)
            continue;
        if ((routine->_waitKind == YieldKind::EndOfFrame) != endOfFrame)
            continue;
        bool ready = false;
        try
        {
            ready = IsReady(*routine);
        }
        catch (...)
        {
            // A failing predicate or custom wait ends its routine.
            Detail::LogCurrentException();
            Finish(*routine);
            continue;
        }
        if (!ready)
            continue;
        // No reference is taken: nothing drops entries of _running before the walk is over.
        IEnumeratorPromise& promise = routine->_top.promise();
        promise.predicate = nullptr;
        promise.custom.reset();
        promise.routine.reset();
        Advance(*routine);
    }
    _walking = false;
    Compact();
}

void CoroutineRunner::Stop(Coroutine& routine)
{
    if (routine._finished)
        return;
    if (routine._resuming)
    {
        // Its body is on the stack: detach now, destroy the frames once it suspends.
        routine._stopRequested = true;
        if (MonoBehaviour* owner = routine._owner)
            owner->DetachCoroutine(routine);
        routine._owner = nullptr;
        return;
    }
    Finish(routine);
}

void CoroutineRunner::Finish(Coroutine& routine)
{
    if (routine._finished)
        return;
    routine._finished = true;
    if (MonoBehaviour* owner = routine._owner)
        owner->DetachCoroutine(routine);
    routine._owner = nullptr;
    routine._top = nullptr;
    // Destroying the root frame destroys the nested frames it holds.
    IEnumerator frames = std::move(routine._routine);
}

void CoroutineRunner::StopAll()
{
    for (size_t index = 0; index < _running.size(); ++index)
    {
        // A routine on the stack (the one that asked for this) ends when it next suspends.
        Coroutine& routine = *_running[index];
        if (routine._resuming)
            Stop(routine);
        else
            Finish(routine);
    }
    // ResumeWaits still walks the list by index: it drops the ended routines when its walk is over.
    if (!_walking)
        _running.clear();
}

int CoroutineRunner::RunningCount() const
{
    return static_cast<int>(std::count_if(_running.begin(), _running.end(),
                                          [](const Ptr<Coroutine>& routine) { return !routine->_finished; }));
}

void CoroutineRunner::Compact()
{
    std::erase_if(_running, [](const Ptr<Coroutine>& routine) { return routine->_finished; });
}

} // namespace Engine
