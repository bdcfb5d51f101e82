#include "data/saving/LoadingUtility.h"

#include <deque>
#include <mutex>

namespace Vesk::Saving::LoadingUtility
{
namespace
{

// Completions come from the storages' threads: the queue and its count are kept under a lock.
struct QueueState
{
    std::mutex Mutex;
    std::deque<std::function<void()>> QueuedAsyncProcesses;
    int NumProcessesRunning = 0;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

// Runs the action now when nothing runs, else queues it; the action's process is counted from here on.
void RunOrQueue(std::function<void()> action)
{
    QueueState& state = State();
    {
        std::lock_guard lock(state.Mutex);
        if (state.NumProcessesRunning >= 1)
        {
            state.QueuedAsyncProcesses.push_back(std::move(action));
            return;
        }
        ++state.NumProcessesRunning;
    }
    action();
}

// Ends one counted process.
void Finish()
{
    QueueState& state = State();
    std::lock_guard lock(state.Mutex);
    --state.NumProcessesRunning;
}

// Starts the next queued process when none runs.
void RunNext()
{
    QueueState& state = State();
    std::function<void()> next;
    {
        std::lock_guard lock(state.Mutex);
        if (state.QueuedAsyncProcesses.empty() || state.NumProcessesRunning >= 1)
            return;
        next = std::move(state.QueuedAsyncProcesses.front());
        state.QueuedAsyncProcesses.pop_front();
        ++state.NumProcessesRunning;
    }
    next();
}

// Ends a process: the count, the caller's callback, then the next process (also when the callback fails).
void Complete(const std::function<void()>& callbackOnFinished)
{
    Finish();
    struct NextOnExit
    {
        ~NextOnExit() { RunNext(); }
    } next;
    if (callbackOnFinished)
        callbackOnFinished();
}

void SaveDefaults(const Engine::Ptr<ADataStorage>& storage, const std::function<void()>& callbackOnFinished)
{
    const bool started =
        storage->SaveAsync([callbackOnFinished](const Engine::Ptr<ISavableObject>&) { Complete(callbackOnFinished); });
    if (!started)
    {
        Finish();
        RunNext();
    }
}

} // namespace

void Detail::Load(Engine::Ptr<ADataStorage> storage, std::function<void()> callbackOnFinished)
{
    RunOrQueue([storage, callbackOnFinished] {
        const bool started = storage->LoadAsync([storage, callbackOnFinished](const Engine::Ptr<ISavableObject>&) {
            if (storage->SaveFileExists())
            {
                Complete(callbackOnFinished);
                return;
            }
            // Nothing was stored: the defaults are written once before the next load.
            Finish();
            RunOrQueue([storage, callbackOnFinished] { SaveDefaults(storage, callbackOnFinished); });
        });
        if (!started)
        {
            Finish();
            RunNext();
        }
    });
}

int NumProcessesRunning()
{
    QueueState& state = State();
    std::lock_guard lock(state.Mutex);
    return state.NumProcessesRunning;
}

} // namespace Vesk::Saving::LoadingUtility
