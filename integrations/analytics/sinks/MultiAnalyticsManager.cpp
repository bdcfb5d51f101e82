/*
 * Fans analytics calls out to a list of sinks and folds their states into one. Logging and user
 * calls run synchronously through ForEach, which skips null entries and does nothing without a
 * list. Awake subscribes to sinks that are not ready, and their signals make the manager recompute
 * and dispatch its own state until OnDestroy unsubscribes. The list therefore has to be set before
 * Awake runs.
 */
#include "integrations/analytics/sinks/MultiAnalyticsManager.h"

namespace Vesk::Analytics
{

AvailabilityState MultiAnalyticsManager::Availability()
{
    if (!_implementations)
        return AvailabilityState::Failed;
    bool anyUninitialized = false;
    for (const auto& implementation : *_implementations)
    {
        if (!implementation)
            continue;
        const AvailabilityState state = implementation->Availability();
        if (state == AvailabilityState::Initialized)
            return AvailabilityState::Initialized;
        // Remembered rather than returned, because a later sink may still be Initialized:
        // {Uninitialized, Initialized} gives Initialized, {Uninitialized, Failed} gives
        // Uninitialized.
        anyUninitialized = anyUninitialized || state == AvailabilityState::Uninitialized;
    }
    return anyUninitialized ? AvailabilityState::Uninitialized : AvailabilityState::Failed;
}

void MultiAnalyticsManager::LogEvent(const std::string& eventName)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.LogEvent(eventName); });
}

void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, int32_t value)
{
    // The value keeps its exact type, so overload resolution picks the sink's 32-bit version and
    // not the 64-bit or double one.
    ForEach([&](AAnalyticsImplementation& sink) { sink.LogEvent(eventName, parameterName, value); });
}

void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, int64_t value)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.LogEvent(eventName, parameterName, value); });
}

void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, double value)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.LogEvent(eventName, parameterName, value); });
}

void MultiAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     const std::string& value)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.LogEvent(eventName, parameterName, value); });
}

void MultiAnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.LogEvent(eventName, parameters); });
}

void MultiAnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& value)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.SetUserProperty(propertyName, value); });
}

void MultiAnalyticsManager::SetUserId(const std::string& userId)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.SetUserId(userId); });
}

void MultiAnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& screenClass)
{
    ForEach([&](AAnalyticsImplementation& sink) { sink.SetCurrentScreen(screenName, screenClass); });
}

Engine::Task<> MultiAnalyticsManager::Initialize()
{
    // The base step runs even when there is no list.
    co_await AAnalyticsImplementation::Initialize();
    if (!_implementations)
        co_return;
    // A copy, so a designer change during a long initialisation does not invalidate the walk.
    const std::vector<Engine::Ptr<AAnalyticsImplementation>> implementations = *_implementations;
    for (const auto& implementation : implementations)
        if (implementation)
            co_await implementation->Initialize();
}

void MultiAnalyticsManager::Awake()
{
    std::weak_ptr<Engine::Object> weak = shared_from_this();
    // The child's own state is ignored and the combined one recomputed. The weak pointer is tested
    // first, so `this` is not touched once the manager is gone.
    _childListener = [this, weak](AvailabilityState) {
        if (!weak.expired())
            AvailabilityStateChangeSignal.Dispatch(Availability());
    };
    if (!_implementations)
        return;
    for (const auto& implementation : *_implementations)
    {
        // Failed sinks are subscribed to as well as Uninitialized ones; only those already
        // Initialized are left out.
        if (!implementation || implementation->Availability() == AvailabilityState::Initialized)
            continue;
        implementation->AvailabilityStateChangeSignal.AddListener(_childListener);
        // Records exactly what was subscribed to, so OnDestroy can undo it even if
        // SetImplementations has replaced the list since. Weak entries do not prolong a sink's
        // life.
        _listenedTo.push_back(implementation);
    }
}

void MultiAnalyticsManager::OnDestroy()
{
    for (const auto& listened : _listenedTo)
        if (auto implementation = listened.lock())
            implementation->AvailabilityStateChangeSignal.RemoveListener(_childListener);
    _listenedTo.clear();
}

} // namespace Vesk::Analytics
