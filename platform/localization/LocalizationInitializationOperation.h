#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "platform/object/Object.h"

namespace Engine
{

/// How an asynchronous operation ended.
enum class AsyncOperationStatus
{
    /// Not ended yet.
    None = 0,
    Succeeded = 1,
    Failed = 2,
};

/// The localization service's start-up: finds the locales and tables, selects the start-up locale and preloads
/// tables over the following frames, reporting its progress.
class LocalizationInitializationOperation : public Object
{
public:
    LocalizationInitializationOperation();
    ~LocalizationInitializationOperation() override;

    /// True once it succeeded or failed.
    bool isDone() const { return _status != AsyncOperationStatus::None; }
    /// How far it got, 0..1.
    float percentComplete() const { return _percentComplete; }
    /// How it ended (None while running).
    AsyncOperationStatus status() const { return _status; }
    /// What made it fail (null otherwise).
    std::exception_ptr operationException() const { return _exception; }
    /// Calls `callback` when it ends (at once when it has).
    void OnCompleted(std::function<void(LocalizationInitializationOperation&)> callback);

    /// Reports progress (localization service use).
    void SetProgress(float value) { _percentComplete = value; }
    /// Ends successfully at 100 % (localization service use).
    void Succeed();
    /// Ends with `exception` (localization service use).
    void Fail(std::exception_ptr exception);

private:
    void Finish(AsyncOperationStatus status);

    float _percentComplete = 0.0f;
    AsyncOperationStatus _status = AsyncOperationStatus::None;
    std::exception_ptr _exception;
    std::vector<std::function<void(LocalizationInitializationOperation&)>> _callbacks;
};

} // namespace Engine
