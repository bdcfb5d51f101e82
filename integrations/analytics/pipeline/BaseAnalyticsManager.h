#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "core/loader/ALoadableServiceManager.h"
#include "integrations/analytics/pipeline/AAnalyticsImplementation.h"
#include "integrations/api/IAnalytics.h"
#include "integrations/api/IEngagementTimeTracker.h"
#include "platform/signals/ListenerSet.h"
#include "platform/signals/Signal.h"

namespace Vesk::Analytics
{

/// The analytics service: appends the context to events that ask for it and forwards every call to its one
/// implementation (as a rule the multi-sink dispatcher). It registers as IAnalytics only once that implementation
/// is Initialized. Subscriptions made through the bookkeeping operations are undone, in order, on destruction.
class BaseAnalyticsManager : public Loader::ALoadableServiceManager<IAnalytics>, public IAnalytics
{
public:
    void LogEvent(const std::string& eventName, AnalyticsParameters& parameters,
                  bool appendContextualParameters) override;
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value);
    void LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value);
    void LogEvent(const std::string& eventName, const std::string& parameterName, double value);
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters);
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetUserId(const std::string& userId);
    /// Forwards unless both equal the last reported screen.
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    void AddOnConversionEvent(const ConversionHandler& handler) override { _onConversionEvent.Add(handler); }
    void RemoveOnConversionEvent(const ConversionHandler& handler) override { _onConversionEvent.Remove(handler); }

    /// Logs the event and raises the conversion event with no parameter list.
    virtual void LogConversionEvent(const std::string& eventName);
    /// Logs the event and raises the conversion event with `parameters`.
    virtual void LogConversionEvent(const std::string& eventName, const AnalyticsParameters& parameters);
    /// Appends exactly one entry, ParamTimeInGame, even when absent.
    virtual void AppendContextualParameters(AnalyticsParameters& parameters);
    /// The name of the engaged-time parameter.
    virtual std::string ParamTimeInGameID() const { return "timeInGame"; }
    /// The engaged seconds as a 64-bit parameter; none without an eligible tracker with a total.
    std::optional<AnalyticsParameter> ParamTimeInGame();

    static AnalyticsParameter Param(std::string paramName, AnalyticsValue value)
    {
        return AnalyticsParameter(std::move(paramName), std::move(value));
    }

    void SetImplementation(Engine::Ptr<AAnalyticsImplementation> implementation)
    {
        _implementation = std::move(implementation);
    }
    const std::optional<std::string>& LastScreenClass() const { return _lastScreenClass; }
    /// Registers now when the implementation is Initialized, else when it reports so; never without one.
    void OnLoaded() override;

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    void OnDestroy() override;

    /// Registers `handler` with the global event aggregator until destruction.
    template <Core::Events::EventType TEvent>
    void RegisterEventHandler(const Core::Events::EventHandler<TEvent>& handler)
    {
        const auto& aggregator = Core::GlobalManager::AGame::GlobalEventAggregator();
        if (!aggregator)
            return;
        aggregator->template Register<TEvent>(handler, Core::Events::HandlerPriority::Normal, false);
        std::weak_ptr<Core::Events::IGlobalEventAggregator> weak = aggregator;
        _onDestroyCallbacks.push_back([weak, handler] {
            if (auto live = weak.lock())
                live->template Unregister<TEvent>(handler);
        });
    }
    /// Adds `listener` to `signal` until destruction; the signal must outlive the manager.
    template <class... Args>
    void RegisterSignalListener(Engine::Signal<Args...>& signal,
                                const typename Engine::Signal<Args...>::Callback& listener)
    {
        signal.AddListener(listener);
        _onDestroyCallbacks.push_back([&signal, listener] { signal.RemoveListener(listener); });
    }

private:
    Engine::Ptr<AAnalyticsImplementation> _implementation;
    std::optional<std::string> _lastScreenClass;
    Engine::ListenerSet<void(const std::string&, const AnalyticsParameters*)> _onConversionEvent;
    Engine::Ptr<EngagementTracking::IEngagementTimeTracker> _engagementTimeTracker;
    std::optional<std::string> _lastScreenName;
    std::vector<std::function<void()>> _onDestroyCallbacks;
    Engine::Signal<AvailabilityState>::Callback _availabilityListener;
};

} // namespace Vesk::Analytics
