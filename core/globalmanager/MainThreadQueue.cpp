/*
 * Collects callables under a lock and runs them in queued order on the thread that calls
 * RunQueued. An atomic flag, changed only under that lock, tells whether any are pending. A run
 * swaps the pending list out first, so callables execute unlocked and may queue more, which waits
 * for the next run.
 */
#include "core/globalmanager/MainThreadQueue.h"

#include <exception>
#include <utility>

#include "core/logging/Debug.h"

namespace Vesk::Core::GlobalManager
{

void MainThreadQueue::Enqueue(Callback callback)
{
    std::lock_guard<std::mutex> guard(_oneTimeUpdateCallbacksLock);
    _oneTimeUpdateCallbacks.push_back(std::move(callback));
    _hasOneTimeUpdateCallbacks.store(true, std::memory_order_release);
}

void MainThreadQueue::RunQueued(const Engine::Object* context)
{
    // Spares an idle call the lock; a callable queued just after this check waits for the next
    // call.
    if (!_hasOneTimeUpdateCallbacks.load(std::memory_order_acquire))
        return;
    {
        std::lock_guard<std::mutex> guard(_oneTimeUpdateCallbacksLock);
        std::swap(_runningOneTimeCallbacks, _oneTimeUpdateCallbacks);
        _hasOneTimeUpdateCallbacks.store(false, std::memory_order_release);
    }
    // Taken out of the member so a callable queueing more work cannot touch the list being walked.
    std::vector<Callback> running = std::move(_runningOneTimeCallbacks);
    for (Callback& callback : running)
    {
        if (!callback)
            continue;
        try
        {
            callback();
        }
        catch (...)
        {
            VDEBUG_LOG_EXCEPTION(std::current_exception(), context);
        }
    }
    running.clear();
    // Gives the emptied buffer back, so the next swap hands its capacity to the pending list.
    _runningOneTimeCallbacks = std::move(running);
}

std::vector<MainThreadQueue::Callback> MainThreadQueue::TakeQueued()
{
    std::lock_guard<std::mutex> guard(_oneTimeUpdateCallbacksLock);
    std::vector<Callback> taken = std::move(_oneTimeUpdateCallbacks);
    _oneTimeUpdateCallbacks.clear();
    _hasOneTimeUpdateCallbacks.store(false, std::memory_order_release);
    return taken;
}

void MainThreadQueue::TakeOver(MainThreadQueue& other)
{
    if (&other == this)
        return;
    // Finished before this queue's own lock is taken: the two locks are never held together, so
    // opposite takeovers cannot deadlock.
    std::vector<Callback> taken = other.TakeQueued();
    if (taken.empty())
        return;
    std::lock_guard<std::mutex> guard(_oneTimeUpdateCallbacksLock);
    for (Callback& callback : taken)
        _oneTimeUpdateCallbacks.push_back(std::move(callback));
    _hasOneTimeUpdateCallbacks.store(true, std::memory_order_release);
}

} // namespace Vesk::Core::GlobalManager
