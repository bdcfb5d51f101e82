#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/object/Object.h"

namespace Vesk::Core::GlobalManager
{

/// The callables other threads queue for the main thread, run once by the next frame. The lock is held
/// only to append and to take the queue out; the callables run outside it.
class MainThreadQueue
{
public:
    /// A callable queued for the main thread.
    using Callback = std::function<void()>;

    /// Appends `callback`. Safe from any thread.
    void Enqueue(Callback callback);

    /// Main thread only: runs every callable queued so far, in queue order, skipping null ones. Callables
    /// queued meanwhile wait for the next call. A failing callable is logged (with `context`) and the rest
    /// still run.
    void RunQueued(const Engine::Object* context);

    /// Appends every callable queued on `other`, in its order, and empties it. Safe from any thread.
    void TakeOver(MainThreadQueue& other);

    /// Takes out every callable queued so far, in queue order (to drop them outside a caller's lock).
    std::vector<Callback> TakeQueued();

private:
    // Guards _oneTimeUpdateCallbacks; the hint lets the frame skip the lock when nothing is queued.
    std::mutex _oneTimeUpdateCallbacksLock;
    std::vector<Callback> _oneTimeUpdateCallbacks;
    std::atomic<bool> _hasOneTimeUpdateCallbacks{false};
    // Reused to run the queue outside the lock without allocating each frame.
    std::vector<Callback> _runningOneTimeCallbacks;
};

} // namespace Vesk::Core::GlobalManager
