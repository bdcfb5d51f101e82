#include "platform/tasks/TaskState.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"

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

    visit(first);
    for (Continuation& continuation : more)
        visit(continuation);
    first = {};
    more.clear();
    Release();
}

void StateBase::RunContinuations() noexcept
{
    Drain([](Continuation& continuation) {
        if (continuation.Awaiter)
        {
            continuation.Awaiter.resume();
            return;
        }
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

void StateBase::Await(std::coroutine_handle<> awaiter) noexcept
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
        Add({awaiter, {}});
    }
    catch (...)
    {
        // Out of memory while queueing: the frame can never be resumed.
        awaiter.destroy();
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
    Add({{}, std::move(callback)});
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
    Drain([](Continuation& continuation) {
        if (continuation.Awaiter)
            continuation.Awaiter.destroy();
        continuation = {};
    });
}

void StateBase::Destroy() noexcept
{
    if (_status == TaskStatus::Faulted && !_observed)
        ReportUnobservedException(_exception);
    delete this;
}

} // namespace Engine::TaskDetail
