/*
 * Turns a successful purchase into a sync request. Register asks the game for the purchasing
 * service, OnPurchasingRegistered then listens to its purchase results, and a successful result
 * starts a short wait that ends in TriggerSync. The handlers are bound weakly, so being registered
 * does not keep the trigger alive.
 */
#include "backend/cloudsave/IAPCompletedSyncTrigger.h"

#include "core/globalmanager/AGame.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::GameServices::CloudSave
{

namespace
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Purchasing::IPurchasingManager;
using PurchasingRegistered = AGame::ServiceCallback<IPurchasingManager>;

// The trigger is taken by value so the coroutine frame owns it through the wait. Unregister does
// not cancel a wait that has begun; if ClearEvents has run by then, TriggerSync finds no listener
// and does nothing.
Engine::Task<> TriggerSyncAfterFrames(Engine::Ptr<ASyncTrigger> trigger)
{
    co_await Engine::Tasks::DelayFrame(3);
    trigger->TriggerSync();
}

} // namespace

void IAPCompletedSyncTrigger::Register()
{
    const Engine::Ptr<IAPCompletedSyncTrigger> self = SharedAs<IAPCompletedSyncTrigger>();
    // At once when purchasing is registered, else at its registration (the loader may register it later).
    AGame::AddOnServiceCallback<IPurchasingManager>(
        PurchasingRegistered::BindWeak(self, &IAPCompletedSyncTrigger::OnPurchasingRegistered));
}

void IAPCompletedSyncTrigger::Unregister()
{
    const Engine::Ptr<IAPCompletedSyncTrigger> self = SharedAs<IAPCompletedSyncTrigger>();
    // Removed first, so that a later registration of the purchasing service does not bind this
    // trigger again.
    AGame::RemoveOnServiceCallback<IPurchasingManager>(
        PurchasingRegistered::BindWeak(self, &IAPCompletedSyncTrigger::OnPurchasingRegistered));
    // The service may be gone by now; the lock then gives null and there is no listener left to
    // remove.
    if (const auto purchasing = _bound.lock())
        purchasing->OnPurchaseResultEvent().RemoveListener(
            IPurchasingManager::OnPurchaseResultDelegate::Callback::BindWeak(
                self, &IAPCompletedSyncTrigger::OnPurchaseResult));
    _bound.reset();
}

void IAPCompletedSyncTrigger::OnPurchasingRegistered(Engine::Ptr<IPurchasingManager> purchasing)
{
    if (!purchasing)
        return;
    const Engine::Ptr<IAPCompletedSyncTrigger> self = SharedAs<IAPCompletedSyncTrigger>();
    // AddListener keeps one handler however often Register runs.
    purchasing->OnPurchaseResultEvent().AddListener(IPurchasingManager::OnPurchaseResultDelegate::Callback::BindWeak(
        self, &IAPCompletedSyncTrigger::OnPurchaseResult));
    // Remembers the instance listened to, so Unregister removes the handler from that one. The
    // weak pointer does not prolong the service's life.
    _bound = purchasing;
}

void IAPCompletedSyncTrigger::OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool productPurchased,
                                               bool productConsumed,
                                               Engine::Purchasing::PurchaseFailureReason purchaseFailureReason)
{
    static_cast<void>(product);
    static_cast<void>(productConsumed);
    static_cast<void>(purchaseFailureReason);
    // Only this flag decides: a purchase that is not consumed still asks for a sync, and a failed
    // one does not.
    if (!productPurchased)
        return;
    // The handler does not await the task, so it returns to the purchasing service without waiting
    // out the frames.
    Engine::Task<> later = TriggerSyncAfterFrames(SharedAs<ASyncTrigger>());
    static_cast<void>(later);
}

} // namespace Vesk::GameServices::CloudSave
