#include "platform/tasks/TaskState.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/tasks/RoutineScope.h"

#include <algorithm>
#include <utility>

namespace Engine::TaskDetail
{

void ReportUnobservedException(const std::exception_ptr& exception) noexcept
{
    try
    {
        ENGINE_LOG_EXCEPTION("Unobserved task exception: " + DescribeException(exception));
    }
    catch (...)
    {
        // Reporting must never throw out of a destructor or a completion.
    }
}

bool IsCancellation(const std::exception_ptr& exception) noexcept
{
    if (!exception)
        return false;
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const OperationCanceledException&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

bool StateBase::MarkSucceeded() noexcept
{
    if (IsCompleted())
        return false;
    _status = TaskStatus::Succeeded;
    return true;
}

bool StateBase::MarkFailed(std::exception_ptr exception, bool asCanceled) noexcept
{
    if (IsCompleted())
        return false;
    _exception = std::move(exception);
    _status = asCanceled ? TaskStatus::Canceled : TaskStatus::Faulted;
    return true;
}

bool StateBase::TryFail(std::exception_ptr exception, bool asCanceled) noexcept
{
    if (!MarkFailed(std::move(exception), asCanceled))
        return false;
    RunContinuations();
    return true;
}

template <class Visit> void StateBase::Drain(Visit visit) noexcept
{
    if (!_hasFirst)
        return;
    // A continuation may drop the last handle while it runs: hold the state until the walk ends.
    AddRef();
    Continuation first = std::move(_first);
    _first = {};
    _hasFirst = false;
    std::vector<Continuation> more = std::move(_more);
    _more.clear();
    InFlight inFlight{&first, &more, _inFlight};
    _inFlight = &inFlight;

    // Each is taken out before it runs, so a frame destroyed meanwhile (a scope shutting down) unhooks the
    // entry still waiting here instead of leaving it to be resumed.
    visit(std::exchange(first, {}));
    for (Continuation& continuation : more)
        visit(std::exchange(continuation, {}));
    _inFlight = inFlight.Outer;
    Release();
}

void StateBase::RunContinuations() noexcept
{
    Drain([](Continuation continuation) {
        if (continuation.Awaiter)
        {
            // A routine whose frame loop has stopped must not run again: it only gets its destructors.
            if (continuation.Routine && continuation.Routine->IsShutDown())
                continuation.Awaiter.destroy();
            else
                continuation.Awaiter.resume();
            return;
        }
        if (!continuation.Callback)
            return;
        try
        {
            continuation.Callback();
        }
        catch (...)
        {
            ReportUnobservedException(std::current_exception());
        }
    });
}

void StateBase::Add(Continuation continuation)
{
    if (!_hasFirst)
    {
        _first = std::move(continuation);
        _hasFirst = true;
    }
    else
    {
        _more.push_back(std::move(continuation));
    }
}

void StateBase::Await(std::coroutine_handle<> awaiter, const RoutineLink* routine) noexcept
{
    _observed = true;
    if (_producers == 0)
    {
        // Nothing can complete this state: the awaiting frame would wait forever, so free it now.
        AddRef();
        awaiter.destroy();
        Release();
        return;
    }
    try
    {
        Add({awaiter, routine, {}});
    }
    catch (...)
    {
        // Out of memory while queueing: the frame can never be resumed.
        awaiter.destroy();
    }
}

void StateBase::Unhook(std::coroutine_handle<> awaiter) noexcept
{
    auto waits = [awaiter](const Continuation& continuation) { return continuation.Awaiter == awaiter; };
    if (_hasFirst && waits(_first))
    {
        if (_more.empty())
        {
            _first = {};
            _hasFirst = false;
        }
        else
        {
            _first = std::move(_more.front());
            _more.erase(_more.begin());
        }
        return;
    }
    if (auto found = std::find_if(_more.begin(), _more.end(), waits); found != _more.end())
    {
        _more.erase(found);
        return;
    }
    for (InFlight* walk = _inFlight; walk; walk = walk->Outer)
    {
        if (waits(*walk->First))
        {
            *walk->First = {};
            return;
        }
        if (auto found = std::find_if(walk->More->begin(), walk->More->end(), waits); found != walk->More->end())
        {
            *found = {};
            return;
        }
    }
}

void StateBase::OnCompleted(std::function<void()> callback)
{
    _observed = true;
    if (IsCompleted())
    {
        callback();
        return;
    }
    if (_producers == 0)
        return;
    Add({{}, nullptr, std::move(callback)});
}

void StateBase::ThrowIfFailed()
{
    _observed = true;
    if (_exception)
        std::rethrow_exception(_exception);
}

void StateBase::Abandon() noexcept
{
    // Destroying a frame may cascade into other states; each guards itself the same way.
    Drain([](Continuation continuation) {
        if (continuation.Awaiter)
            continuation.Awaiter.destroy();
    });
}

void StateBase::Destroy() noexcept
{
    if (_status == TaskStatus::Faulted && !_observed)
        ReportUnobservedException(_exception);
    delete this;
}

} // namespace Engine::TaskDetail
