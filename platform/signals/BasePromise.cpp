/*
 * Keeps the listener lists and state that concrete promises build on. A promise leaves Pending
 * through Fulfill or ReportFail; the finally step then calls its listeners and empties the lists,
 * so a later finally step does not call them again.
 */
#include "platform/signals/BasePromise.h"

namespace Engine
{

namespace
{
template <class Signature> void AddUnique(DelegateList<Signature>& list, const Delegate<Signature>& listener)
{
    if (!list.Contains(listener))
        list = list.Add(listener);
}
} // namespace

IBasePromise& BasePromise::Progress(const Delegate<void(float)>& listener)
{
    AddUnique(_onProgress, listener);
    return *this;
}

IBasePromise& BasePromise::Fail(const Delegate<void(std::exception_ptr)>& listener)
{
    if (_state == PromiseState::Failed)
    {
        if (listener)
            listener(_exception);
        RunFinally();
    }
    else
        AddUnique(_onFail, listener);
    return *this;
}

IBasePromise& BasePromise::Finally(const Delegate<void()>& listener)
{
    if (_state == PromiseState::Pending)
        AddUnique(_onFinally, listener);
    else if (listener)
        listener();
    return *this;
}

void BasePromise::ReportFail(std::exception_ptr exception)
{
    _exception = std::move(exception);
    // Set before the listeners run, so one that calls Fail or Finally on this promise is answered
    // at once instead of being added to a list.
    _state = PromiseState::Failed;
    // Walk copies: a listener may add or remove listeners of this promise.
    const auto failListeners = _onFail;
    failListeners.Invoke(_exception);
    RunFinally();
}

void BasePromise::ReportProgress(float progress)
{
    const auto progressListeners = _onProgress;
    progressListeners.Invoke(progress);
}

void BasePromise::RemoveAllListeners()
{
    _onProgress = {};
    _onFail = {};
    _onFinally = {};
}

void BasePromise::RemoveProgressListeners() { _onProgress = {}; }

void BasePromise::RemoveFailListeners() { _onFail = {}; }

bool BasePromise::Fulfill()
{
    // Only the first settlement counts: after a failure or an earlier fulfilment this answers
    // false and changes nothing.
    if (_state != PromiseState::Pending)
        return false;
    _state = PromiseState::Fulfilled;
    return true;
}

void BasePromise::RunFinally()
{
    const auto finallyListeners = _onFinally;
    finallyListeners.Invoke();
    // Virtual call, so a subclass's own listeners are dropped too.
    RemoveAllListeners();
}

} // namespace Engine
