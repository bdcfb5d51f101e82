#include "platform/tasks/TaskState.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/tasks/RoutineScope.h"

#include <memory>
#include <utility>

namespace Engine::TaskDetail
{
namespace
{

// A completion callback queued behind (or between) awaiting frames.
struct CallbackContinuation final : Continuation
{
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { BlockPool::Free(memory, size); }

    CallbackContinuation() { NoDirectResume = &IsCallback; }

    std::function<void()> Callback;
};

} // namespace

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

void StateBase::Drain(bool abandoning) noexcept
{
    // A continuation may drop the last handle while it runs: hold the state until the walk ends.
    AddRef();
    while (Continuation* entry = _head)
    {
        Remove(*entry);
        if (entry->Awaiter)
        {
            // The entry lives in the frame, which may be gone once it resumes or is destroyed.
            std::coroutine_handle<> awaiter = entry->Awaiter;
            // A routine whose frame loop has stopped must not run again: it only gets its destructors. Its wait
            // still observed the outcome.
            if (abandoning || *entry->NoDirectResume)
            {
                _observed = true;
                awaiter.destroy();
            }
            else
                awaiter.resume();
            continue;
        }
        std::unique_ptr<CallbackContinuation> callback(static_cast<CallbackContinuation*>(entry));
        if (abandoning)
            continue;
        try
        {
            callback->Callback();
        }
        catch (...)
        {
            ReportUnobservedException(std::current_exception());
        }
    }
    Release();
}

void StateBase::DestroyAwaiter(std::coroutine_handle<> awaiter) noexcept
{
    // Nothing can complete this state: the awaiting frame would wait forever, so free it now.
    AddRef();
    awaiter.destroy();
    Release();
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
    auto entry = std::make_unique<CallbackContinuation>();
    entry->Callback = std::move(callback);
    Append(*entry.release());
}

void StateBase::Abandon() noexcept
{
    // Destroying a frame may cascade into other states; each guards itself the same way.
    if (_head)
        Drain(true);
}

void StateBase::Destroy() noexcept
{
    if (_status == TaskStatus::Faulted && !_observed)
        ReportUnobservedException(_exception);
    // Only callbacks can be left (a waiting frame's task has a producer, which holds a reference): they can
    // never run now.
    while (Continuation* entry = _head)
    {
        Remove(*entry);
        if (!entry->Awaiter)
            delete static_cast<CallbackContinuation*>(entry);
    }
    delete this;
}

} // namespace Engine::TaskDetail
