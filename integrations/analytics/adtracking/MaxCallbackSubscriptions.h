#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/adnetworks/MediationSdk.h"
#include "platform/object/Object.h"

namespace Vesk::Analytics::ApplovinMax
{

/// A handler of one advert callback: the ad-unit id and the advert info.
using MaxAdCallback = std::function<void(const std::string& adUnitId, const Engine::MediationAdInfo& info)>;

/// The subscriptions a component holds on the mediation SDK's callbacks. The SDK may call back on any thread, so
/// each handler given here runs on the main thread (at once when called there, else in the next frame), and only
/// while its owner is alive.
class MaxCallbackSubscriptions
{
public:
    explicit MaxCallbackSubscriptions(Engine::Weak<Engine::Object> owner) : _owner(std::move(owner)) {}
    MaxCallbackSubscriptions(const MaxCallbackSubscriptions&) = delete;
    MaxCallbackSubscriptions& operator=(const MaxCallbackSubscriptions&) = delete;
    ~MaxCallbackSubscriptions() { UnsubscribeAll(); }

    /// The handlers of one kind; empty ones are not subscribed.
    struct Handlers
    {
        MaxAdCallback RevenuePaid;
        MaxAdCallback Clicked;
        MaxAdCallback Displayed;
    };
    void Subscribe(Engine::MediationAdKind kind, const Handlers& handlers);
    /// Ends every subscription made; nothing when there is none.
    void UnsubscribeAll();

private:
    MaxAdCallback OnMainThread(MaxAdCallback handler) const;

    Engine::Weak<Engine::Object> _owner;
    std::vector<Engine::MediationSubscription> _subscriptions;
};

} // namespace Vesk::Analytics::ApplovinMax
