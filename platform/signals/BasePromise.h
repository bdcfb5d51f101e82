#pragma once

#include <exception>

#include "platform/object/Object.h"
#include "platform/signals/DelegateList.h"
#include "platform/signals/IBasePromise.h"

namespace Engine
{

/// The shared half of the library's promises: state, exception, progress, fail and finally listeners.
/// Listeners are held strongly and called in order of addition, without protection.
/// A reference object: create promises with MakeObject and hold them by Ptr. Main thread only.
class BasePromise : public Object, public virtual IBasePromise
{
public:
    /// Adds a progress listener (unique), whatever the state.
    IBasePromise& Progress(const Delegate<void(float)>& listener) override;
    /// Failed: calls the listener at once, then runs the finally step. Otherwise adds it (unique).
    IBasePromise& Fail(const Delegate<void(std::exception_ptr)>& listener) override;
    /// Pending: adds the listener (unique). Settled: calls it at once.
    IBasePromise& Finally(const Delegate<void()>& listener) override;
    /// From any state: stores the exception, becomes Failed, calls the fail listeners, then the finally step.
    void ReportFail(std::exception_ptr exception) override;
    /// Calls the progress listeners with the value.
    void ReportProgress(float progress) override;
    /// Removes the progress, fail and finally listeners (subclasses add their value listeners).
    void RemoveAllListeners() override;
    /// Removes the progress listeners.
    void RemoveProgressListeners() override;
    /// Removes the fail listeners.
    void RemoveFailListeners() override;
    /// The current state.
    PromiseState State() const override { return _state; }

    /// State is Pending.
    bool Pending() const { return _state == PromiseState::Pending; }
    /// State is Fulfilled.
    bool Fulfilled() const { return _state == PromiseState::Fulfilled; }
    /// State is Failed.
    bool Failed() const { return _state == PromiseState::Failed; }
    /// State is not Pending.
    bool Resolved() const { return _state != PromiseState::Pending; }
    /// The exception of the failure; null until ReportFail.
    const std::exception_ptr& GetException() const { return _exception; }

protected:
    BasePromise() = default;

    /// Pending becomes Fulfilled (answers true); any other state is kept (answers false).
    bool Fulfill();
    /// The finally step: calls the finally listeners, then RemoveAllListeners (the most derived one).
    void RunFinally();

private:
    DelegateList<void(float)> _onProgress;
    DelegateList<void(std::exception_ptr)> _onFail;
    DelegateList<void()> _onFinally;
    std::exception_ptr _exception;
    PromiseState _state = PromiseState::Pending;
};

} // namespace Engine
