#include "platform/tasks/FrameWaits.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <cmath>
#include <memory>

namespace Engine::Tasks
{
namespace
{

// What a scheduled wait shares between its poll, its resume and its token callback. Owned by the
// scheduler's callbacks only; the token callback holds it weakly, so dropping the scheduler's entry
// abandons the wait (and frees its awaiters) instead of leaking it through the token.
struct WaitContext
{
    ~WaitContext() { Registration.Dispose(); }

    TaskCompletionSource<> Source;
    CancellationToken Token;
    CancellationTokenRegistration Registration;
    std::function<bool()> IsDone;
};

std::exception_ptr Canceled() { return std::make_exception_ptr(OperationCanceledException()); }

IFrameScheduler& RequireScheduler()
{
    IFrameScheduler* scheduler = CurrentFrameScheduler();
    if (!scheduler)
        throw InvalidOperationException("No frame scheduler is running.");
    return *scheduler;
}

Task<> ScheduleWait(IFrameScheduler& scheduler, FrameStage stage, std::function<bool()> isDone, CancellationToken token)
{
    if (token.IsCancellationRequested())
        return Task<>::FromException(Canceled());

    auto context = std::make_shared<WaitContext>();
    context->Token = token;
    context->IsDone = std::move(isDone);
    Task<> task = context->Source.Task();
    if (token.CanBeCanceled())
    {
        std::weak_ptr<WaitContext> weakContext = context;
        context->Registration = token.Register([weakContext] {
            if (auto waiting = weakContext.lock())
                waiting->Source.TrySetException(Canceled());
        });
    }

    auto isReady = [context]() -> bool {
        if (context->Source.Task().IsCompleted() || context->Token.IsCancellationRequested())
            return true;
        if (!context->IsDone)
            return true;
        try
        {
            return context->IsDone();
        }
        catch (...)
        {
            context->Source.TrySetException(std::current_exception());
            return true;
        }
    };
    auto resume = [context]() {
        context->Registration.Dispose();
        if (context->Token.IsCancellationRequested())
            context->Source.TrySetException(Canceled());
        else
            context->Source.TrySetResult();
    };
    scheduler.Schedule(stage, std::move(isReady), std::move(resume));
    return task;
}

} // namespace

Task<> NextFrame(CancellationToken token)
{
    IFrameScheduler& scheduler = RequireScheduler();
    return ScheduleWait(scheduler, FrameStage::Update, {}, std::move(token));
}

Task<> DelayFrame(int frames, CancellationToken token)
{
    if (frames < 0)
        throw ArgumentOutOfRangeException("The frame count must not be negative.", "frames");
    IFrameScheduler& scheduler = RequireScheduler();
    int target = scheduler.FrameCount() + (frames == 0 ? 1 : frames);
    IFrameScheduler* source = &scheduler;
    return ScheduleWait(
        scheduler, FrameStage::Update, [source, target] { return source->FrameCount() >= target; }, std::move(token));
}

Task<> Delay(double seconds, bool ignoreTimeScale, CancellationToken token)
{
    if (!(seconds >= 0.0))
        throw ArgumentOutOfRangeException("The delay must not be negative.", "seconds");
    IFrameScheduler& scheduler = RequireScheduler();
    IFrameScheduler* source = &scheduler;
    double start = ignoreTimeScale ? scheduler.UnscaledTime() : scheduler.Time();
    double target = start + seconds;
    return ScheduleWait(
        scheduler, FrameStage::Update,
        [source, ignoreTimeScale, target] {
            double now = ignoreTimeScale ? source->UnscaledTime() : source->Time();
            return now >= target;
        },
        std::move(token));
}

Task<> WaitForEndOfFrame(CancellationToken token)
{
    IFrameScheduler& scheduler = RequireScheduler();
    return ScheduleWait(scheduler, FrameStage::EndOfFrame, {}, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token)
{
    if (!predicate)
        throw ArgumentNullException("Value cannot be null.", "predicate");
    IFrameScheduler& scheduler = RequireScheduler();
    return ScheduleWait(scheduler, FrameStage::Update, std::move(predicate), std::move(token));
}

} // namespace Engine::Tasks
