#pragma once

#include <tuple>
#include <type_traits>

#include "platform/signals/BasePromise.h"
#include "platform/signals/IPromise.h"

namespace Engine
{

/// The library's promise with zero to four values: fulfilled once by Dispatch, or failed by ReportFail.
/// At settlement the value (or fail) listeners run, then the finally listeners, then every listener is
/// removed; later Then/Fail/Finally calls are answered at once from the stored state and values.
/// An exception from a listener is not caught: the promise stays settled, the finally step is skipped.
template <class... Args> class Promise : public BasePromise, public IPromise<Args...>
{
    static_assert(sizeof...(Args) <= 4, "promises carry at most four values");

public:
    using Callback = typename IPromise<Args...>::Callback;
    /// The stored values.
    using Values = std::tuple<std::decay_t<Args>...>;

    Promise() = default;

    /// Pending: adds the listener (unique). Fulfilled: calls it at once with the values, then the
    /// finally step. Failed: the listener is neither stored nor called.
    Promise& Then(const Callback& listener) override
    {
        switch (State())
        {
        case PromiseState::Pending:
            if (!_then.Contains(listener))
                _then = _then.Add(listener);
            break;
        case PromiseState::Fulfilled:
            if (listener)
                std::apply(listener, _values);
            RunFinally();
            break;
        case PromiseState::Failed:
            break;
        }
        return *this;
    }

    /// Fulfils a pending promise: stores the values, calls the value listeners, then the finally step.
    /// A second dispatch, or one after a failure, does nothing.
    void Dispatch(Args... values) override
    {
        if (!Fulfill())
            return;
        _values = Values(values...);
        const DelegateList<void(Args...)> listeners = _then;
        for (const Callback& listener : listeners)
            std::apply(listener, _values);
        RunFinally();
    }

    /// Removes a value listener.
    void RemoveListener(const Callback& listener) override { _then = _then.Remove(listener); }

    /// Removes the value listeners and every listener of the base.
    void RemoveAllListeners() override
    {
        BasePromise::RemoveAllListeners();
        _then = {};
    }

    /// The number of value listeners waiting.
    int ListenerCount() override { return _then.Count(); }

    /// The values of the fulfilment (defaults until then).
    const Values& GetValues() const { return _values; }

private:
    DelegateList<void(Args...)> _then;
    Values _values{};
};

} // namespace Engine
