/*
 * Turns the SDK's callback-based dependency check into an awaitable task and stores its status
 * during loading. A failed check is logged, but the load still ends in OnLoaded.
 */
#include "integrations/platform/FirebaseCoreManager.h"

#include <string>

#include "core/logging/Debug.h"
#include "platform/firebase/FirebaseSdk.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::Firebase
{

namespace
{

Engine::Task<int> CheckFirebaseDependencies()
{
    Engine::TaskCompletionSource<int> source;
    Engine::Task<int> task = source.Task();
    // The callback holds its own copy of the source, so it can complete the task after this
    // function has returned.
    Engine::FirebaseSdk::Current().CheckAndFixDependencies(
        [source](int status) mutable { source.TrySetResult(status); });
    return task;
}

} // namespace

int FirebaseCoreManager::DependencyStatus() const
{
    return _dependencyStatus.value_or(Engine::FirebaseDependencyStatus::UnavailableOther);
}

Engine::Task<> FirebaseCoreManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // Forgets an earlier load's status, so DependencyStatus() does not report it while the new
    // check runs.
    _dependencyStatus.reset();
    std::exception_ptr error;
    try
    {
        _dependencyStatus = co_await CheckFirebaseDependencies();
        co_await Engine::Tasks::NextFrame();
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (error)
    {
        // Set before OnLoadError, so an override that asks for the status already sees the
        // failure.
        _dependencyStatus = Engine::FirebaseDependencyStatus::UnavailableInvalid;
        OnLoadError(error);
    }
    if (!_dependencyStatus || *_dependencyStatus != Engine::FirebaseDependencyStatus::Available)
        Debug::LogError("[FirebaseCore] Could not resolve all Firebase dependencies: " +
                        std::to_string(DependencyStatus()));
    OnLoaded();
}

void FirebaseCoreManager::OnLoadError(const std::exception_ptr& error) { Debug::LogException(error, this); }

} // namespace Vesk::Firebase
