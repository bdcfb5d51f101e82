/*
 * Wraps advert handlers so that they run on the main thread for a living owner, and keeps the
 * SDK's subscription handles so that they can all be ended together.
 */
#include "integrations/analytics/adtracking/MaxCallbackSubscriptions.h"

#include "core/globalmanager/AGame.h"

namespace Vesk::Analytics::ApplovinMax
{

MaxAdCallback MaxCallbackSubscriptions::OnMainThread(MaxAdCallback handler) const
{
    // Stays empty, since a wrapper around an empty handler would look like a real one to the SDK.
    if (!handler)
        return nullptr;
    return [owner = _owner, handler = std::move(handler)](const std::string& adUnitId,
                                                          const Engine::MediationAdInfo& info) {
        // Copies the id and info, because the call may run after the SDK's references have ended.
        // The owner is checked inside, as it may die during the wait.
        Core::GlobalManager::AGame::CallOnMainThread([owner, handler, adUnitId, info] {
            if (Engine::IsAlive(owner.lock()))
                handler(adUnitId, info);
        });
    };
}

void MaxCallbackSubscriptions::Subscribe(Engine::MediationAdKind kind, const Handlers& handlers)
{
    Engine::MediationAdCallbacks callbacks;
    callbacks.RevenuePaid = OnMainThread(handlers.RevenuePaid);
    callbacks.Clicked = OnMainThread(handlers.Clicked);
    callbacks.Displayed = OnMainThread(handlers.Displayed);
    _subscriptions.push_back(Engine::MediationSdk::Current().Subscribe(kind, std::move(callbacks)));
}

void MaxCallbackSubscriptions::UnsubscribeAll()
{
    for (const Engine::MediationSubscription subscription : _subscriptions)
        Engine::MediationSdk::Current().Unsubscribe(subscription);
    _subscriptions.clear();
}

} // namespace Vesk::Analytics::ApplovinMax
