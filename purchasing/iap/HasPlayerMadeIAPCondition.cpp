/*
 * Answers whether the player has bought anything by asking the history tracker, and reports
 * changes while listening. Registration asks for the tracker service, its arrival subscribes to
 * purchases, and each purchase dispatches a state change. Unregistering undoes both steps,
 * whichever had been reached.
 */
#include "purchasing/iap/HasPlayerMadeIAPCondition.h"

#include "core/globalmanager/AGame.h"

namespace Vesk::Purchasing
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
}

bool HasPlayerMadeIAPCondition::GetValue()
{
    Engine::Ptr<IPurchasingHistoryTracker> tracker;
    return AGame::TryGetService<IPurchasingHistoryTracker>(tracker) && tracker->HasAnyProductBeenClaimed();
}

void HasPlayerMadeIAPCondition::RegisterListeners()
{
    // Set before the request, because OnTrackerRegistered ignores a tracker that arrives while the
    // flag is false.
    _listening = true;
    AGame::OnServiceWeak<IPurchasingHistoryTracker>(AGame::ServiceCallback<IPurchasingHistoryTracker>::BindWeak(
        SharedAs<HasPlayerMadeIAPCondition>(), &HasPlayerMadeIAPCondition::OnTrackerRegistered));
}

void HasPlayerMadeIAPCondition::OnTrackerRegistered(Engine::Ptr<IPurchasingHistoryTracker> tracker)
{
    if (!_listening || !tracker)
        return;
    // Held weakly, so the condition does not keep the tracker alive; UnregisterListeners needs it
    // to unsubscribe.
    _tracker = tracker;
    tracker->ProductPurchased().AddListener(Engine::Delegate<void(std::string)>::BindWeak(
        SharedAs<HasPlayerMadeIAPCondition>(), &HasPlayerMadeIAPCondition::OnProductPurchased));
    // Purchases made before the tracker existed count from now on.
    DispatchStateChanged();
}

void HasPlayerMadeIAPCondition::UnregisterListeners()
{
    _listening = false;
    AGame::CancelOnServiceWeak<IPurchasingHistoryTracker>(AGame::ServiceCallback<IPurchasingHistoryTracker>::BindWeak(
        SharedAs<HasPlayerMadeIAPCondition>(), &HasPlayerMadeIAPCondition::OnTrackerRegistered));
    // Empty if no tracker ever came or it is gone; then there is nothing to unsubscribe from.
    if (auto tracker = _tracker.lock())
        tracker->ProductPurchased().RemoveListener(Engine::Delegate<void(std::string)>::BindWeak(
            SharedAs<HasPlayerMadeIAPCondition>(), &HasPlayerMadeIAPCondition::OnProductPurchased));
    _tracker.reset();
}

void HasPlayerMadeIAPCondition::OnProductPurchased(std::string /*productID*/) { DispatchStateChanged(); }

} // namespace Vesk::Purchasing
