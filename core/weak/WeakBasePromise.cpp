#include "core/weak/WeakBasePromise.h"

namespace Vesk::Core::Pomises
{

WeakBasePromise& WeakBasePromise::Progress(const Engine::Delegate<void(float)>& listener)
{
    _onProgress.RegisterUnique(listener);
    return *this;
}

WeakBasePromise& WeakBasePromise::Fail(const Engine::Delegate<void(std::exception_ptr)>& listener)
{
    switch (_state)
    {
    case Engine::PromiseState::Failed:
    {
        const Engine::Ptr<Engine::Object> keepAlive = KeepAlive();
        if (listener)
            listener(_exception);
        Finally();
        break;
    }
    case Engine::PromiseState::Pending:
        _onFail.RegisterUnique(listener);
        break;
    case Engine::PromiseState::Fulfilled:
        // A fulfilled promise never fails, so a stored fail listener could never run.
        break;
    }
    return *this;
}

WeakBasePromise& WeakBasePromise::Finally(const Engine::Delegate<void()>& listener)
{
    if (_state == Engine::PromiseState::Pending)
        _onFinally.RegisterUnique(listener);
    else if (listener)
        listener();
    return *this;
}

void WeakBasePromise::ReportFail(std::exception_ptr exception)
{
    // The result already delivered to the then-listeners stays the promise's result.
    if (_state == Engine::PromiseState::Fulfilled)
        return;
    const Engine::Ptr<Engine::Object> keepAlive = KeepAlive();
    _exception = std::move(exception);
    _state = Engine::PromiseState::Failed;
    _onFail.Dispatch(_exception);
    Finally();
}

void WeakBasePromise::ReportProgress(float progress) { _onProgress.Dispatch(progress); }

void WeakBasePromise::RemoveAllListeners()
{
    _onProgress.UnregisterAll();
    _onFail.UnregisterAll();
    _onFinally.UnregisterAll();
}

// The events stay in place, empty: listeners added later are reached by later reports.
void WeakBasePromise::RemoveProgressListeners() { _onProgress.UnregisterAll(); }

void WeakBasePromise::RemoveFailListeners() { _onFail.UnregisterAll(); }

bool WeakBasePromise::Fulfill()
{
    if (_state != Engine::PromiseState::Pending)
        return false;
    _state = Engine::PromiseState::Fulfilled;
    return true;
}

void WeakBasePromise::Finally()
{
    _onFinally.Dispatch();
    RemoveAllListeners();
}

} // namespace Vesk::Core::Pomises
