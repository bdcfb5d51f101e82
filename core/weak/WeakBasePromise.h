#pragma once

#include <exception>

#include "core/weak/WeakEvent.h"
#include "platform/object/Object.h"
#include "platform/signals/IBasePromise.h"

namespace Vesk::Core::Pomises
{

/// The shared half of the weak promises: state, failure, progress, fail and finally listeners, every
/// stored listener held weakly (a listener object that dies before settlement is never called).
/// A reference object: create promises with MakeObject and hold them by Ptr. Main thread only.
class WeakBasePromise : public Engine::Object, public virtual Engine::IBasePromise
{
public:
    /// Adds a progress listener (unique), whatever the state.
    WeakBasePromise& Progress(const Engine::Delegate<void(float)>& listener) override;
    /// Failed: calls the listener at once, then the finally step. Pending: adds it (unique).
    /// Fulfilled: ignores it, as a fulfilled promise never fails.
    WeakBasePromise& Fail(const Engine::Delegate<void(std::exception_ptr)>& listener) override;
    /// Pending: adds the listener (unique). Settled: calls it at once.
    WeakBasePromise& Finally(const Engine::Delegate<void()>& listener) override;
    /// Pending or Failed: stores the exception, becomes Failed, calls the fail listeners, then the
    /// finally ones, then removes every listener. A fulfilled promise keeps its result and ignores it.
    void ReportFail(std::exception_ptr exception) override;
    /// Calls the progress listeners with the value, unchanged, in any state.
    void ReportProgress(float progress) override;
    /// Removes the progress, fail and finally listeners (subclasses add their value listeners).
    void RemoveAllListeners() override;
    /// Removes the progress listeners.
    void RemoveProgressListeners() override;
    /// Removes the fail listeners.
    void RemoveFailListeners() override;
    /// The current state.
    Engine::PromiseState State() const override { return _state; }

protected:
    WeakBasePromise() = default;

    /// Pending becomes Fulfilled (answers true); any other state is kept (answers false).
    bool Fulfill();
    /// The finally step: calls the finally listeners, then RemoveAllListeners (the most derived one).
    void Finally();

    /// State is Pending.
    bool Pending() const { return _state == Engine::PromiseState::Pending; }
    /// State is Fulfilled.
    bool Fulfilled() const { return _state == Engine::PromiseState::Fulfilled; }
    /// State is Failed.
    bool Failed() const { return _state == Engine::PromiseState::Failed; }
    /// State is not Pending.
    bool Resolved() const { return _state != Engine::PromiseState::Pending; }

    /// Held across a settlement: a listener may drop the last reference to this promise.
    Engine::Ptr<Engine::Object> KeepAlive() { return weak_from_this().lock(); }

private:
    Events::WeakEvent<float> _onProgress;
    Events::WeakEvent<std::exception_ptr> _onFail;
    Events::WeakEvent<> _onFinally;
    std::exception_ptr _exception;
    Engine::PromiseState _state = Engine::PromiseState::Pending;
};

} // namespace Vesk::Core::Pomises
