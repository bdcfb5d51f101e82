#pragma once

#include <tuple>
#include <utility>
#include <type_traits>

#include "core/weak/WeakBasePromise.h"
#include "core/weak/WeakEvent.h"
#include "platform/signals/IPromise.h"

namespace Vesk::Core::Pomises
{

/// A weak promise with zero to four values (`WeakPromise<T,U,V,W>`; `WeakPromise<>` has none),
/// fulfilled once by Dispatch or failed by ReportFail. While pending, listeners are stored weakly and
/// must be member functions of objects owned by a Ptr; a settled promise answers late Then, Fail and
/// Finally at once without storing them. At settlement the then (or fail) listeners run, most recently
/// added first, then the finally listeners, then every listener is removed. A listener's exception is
/// not caught: the promise stays settled and the finally step is skipped.
template <class... Args> class WeakPromise : public WeakBasePromise, public Engine::IPromise<Args...>
{
    static_assert(sizeof...(Args) <= 4, "weak promises carry at most four values");

public:
    /// The then-listener type.
    using Callback = typename Engine::IPromise<Args...>::Callback;
    /// The stored values.
    using Values = std::tuple<std::decay_t<Args>...>;

    WeakPromise() = default;

    /// Pending: adds the listener (unique, held weakly). Fulfilled: calls it at once with the values,
    /// then the finally step. Failed: the listener is neither stored nor called.
    WeakPromise& Then(const Callback& listener) override
    {
        switch (State())
        {
        case Engine::PromiseState::Pending:
            _weakEvent.RegisterUnique(listener);
            break;
        case Engine::PromiseState::Fulfilled:
        {
            const Engine::Ptr<Engine::Object> keepAlive = KeepAlive();
            if (listener)
                std::apply(listener, _values);
            Finally();
            break;
        }
        case Engine::PromiseState::Failed:
            break;
        }
        return *this;
    }

    /// Pending: becomes Fulfilled, stores the values, calls the then-listeners, then the finally step.
    /// With values, a settled promise ignores it; without values, the finally step runs in any state.
    void Dispatch(Args... values) override
    {
        const Engine::Ptr<Engine::Object> keepAlive = KeepAlive();
        if constexpr (sizeof...(Args) == 0)
        {
            if (Fulfill())
                _weakEvent.Dispatch();
            Finally();
        }
        else
        {
            if (!Fulfill())
                return;
            _values = Values(std::forward<Args>(values)...);
            std::apply([this](const auto&... stored) { _weakEvent.Dispatch(stored...); }, _values);
            Finally();
        }
    }

    /// Removes the listener (every registration of it) from the then-listeners.
    void RemoveListener(const Callback& listener) override { _weakEvent.Unregister(listener); }

    /// Removes the then-listeners and every listener of the base.
    void RemoveAllListeners() override
    {
        WeakBasePromise::RemoveAllListeners();
        _weakEvent.UnregisterAll();
    }

    /// The number of then-listeners whose object still lives.
    int ListenerCount() override { return _weakEvent.LiveListenerCount(); }

    /// The values of the fulfilment (defaults until then).
    const Values& GetValues() const { return _values; }

private:
    Events::WeakEvent<Args...> _weakEvent;
    Values _values{};
};

} // namespace Vesk::Core::Pomises
