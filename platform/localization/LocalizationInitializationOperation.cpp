/*
 * Records how the localization start-up ended and tells everyone waiting for it. Callbacks
 * registered while it runs are queued and called once, in order of registration, when Succeed or
 * Fail reaches Finish; callbacks registered afterwards are called straight away.
 */
#include "platform/localization/LocalizationInitializationOperation.h"

#include "platform/diagnostics/CallbackGuard.h"

namespace Engine
{

LocalizationInitializationOperation::LocalizationInitializationOperation() = default;

LocalizationInitializationOperation::~LocalizationInitializationOperation() = default;

void LocalizationInitializationOperation::OnCompleted(
    std::function<void(LocalizationInitializationOperation&)> callback)
{
    if (!callback)
        return;
    if (isDone())
        Detail::Guarded([&] { callback(*this); });
    else
        _callbacks.push_back(std::move(callback));
}

void LocalizationInitializationOperation::Succeed()
{
    _percentComplete = 1.0f;
    Finish(AsyncOperationStatus::Succeeded);
}

void LocalizationInitializationOperation::Fail(std::exception_ptr exception)
{
    _exception = std::move(exception);
    Finish(AsyncOperationStatus::Failed);
}

void LocalizationInitializationOperation::Finish(AsyncOperationStatus status)
{
    if (isDone())
        return;
    // The status is set and the queue emptied before any callback runs, so a callback that
    // registers another one has it called at once, and the list being walked never changes.
    _status = status;
    const auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (const auto& callback : callbacks)
        Detail::Guarded([&] { callback(*this); });
}

} // namespace Engine
