/*
 * Redraws the shop slot from what the offers manager reports rather than from a copy of its own.
 * Showing the slot subscribes it to the offer timer, the cooldown timer and the panel's result
 * signal; hiding it undoes all three. A finished cooldown asks the manager for the next offer,
 * whose start comes back through the offer timer as Running and leads to UpdateState. A completed
 * purchase reaches UpdateState through ResultCallback.
 */
#include "purchasing/special_offers/ShopSpecialOfferDisplay.h"

#include "core/globalmanager/AGame.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "progression/timers/TimerView.h"
#include "purchasing/special_offers/ASpecialOffersManager.h"
#include "purchasing/special_offers/SpecialOfferDisplay.h"

namespace Vesk::SpecialOffers::Impl::Display
{

namespace
{
using Core::GlobalManager::AGame;
using Timer::TimerState;

// Weak: a slot destroyed while shown is skipped rather than called.
Engine::Signal<TimerState>::Callback ShopSlotTimerListener(const Engine::Ptr<ShopSpecialOfferDisplay>& slot,
                                                           void (ShopSpecialOfferDisplay::*method)(TimerState))
{
    return Engine::Signal<TimerState>::Callback::BindWeak(slot, method);
}

// Weak for the same reason. OnHide builds the callback again from the same slot and method, and
// that equal pair is what takes the listener off.
Engine::Signal<bool>::Callback ShopSlotResultListener(const Engine::Ptr<ShopSpecialOfferDisplay>& slot,
                                                      void (ShopSpecialOfferDisplay::*method)(bool))
{
    return Engine::Signal<bool>::Callback::BindWeak(slot, method);
}

void SetShown(const Engine::Ptr<Engine::GameObject>& object, bool shown)
{
    if (Engine::IsAlive(object))
        object->SetActive(shown);
}
} // namespace

void ShopSpecialOfferDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    const auto manager = AGame::Service<ASpecialOffersManager>();
    const auto offerTimer = manager ? manager->SpecialOfferTimer() : nullptr;
    const auto cooldownTimer = manager ? manager->SpecialOfferCooldownTimer() : nullptr;
    _offerTimer = offerTimer;
    _cooldownTimer = cooldownTimer;
    if (offerTimer)
        offerTimer->SignalOnTimerStateChange().AddListener(ShopSlotTimerListener(
            SharedAs<ShopSpecialOfferDisplay>(), &ShopSpecialOfferDisplay::OnSpecialOfferTimerStateChange));
    if (cooldownTimer)
    {
        cooldownTimer->SignalOnTimerStateChange().AddListener(ShopSlotTimerListener(
            SharedAs<ShopSpecialOfferDisplay>(), &ShopSpecialOfferDisplay::OnCooldownTimerStateChange));
        // Feeds in the present state by hand, so the countdown is right without waiting for the
        // next change. A cooldown found Expired with no offer running starts the next offer here;
        // the offer listener is already in place, and UpdateState below draws the outcome.
        OnCooldownTimerStateChange(cooldownTimer->State());
    }
    UpdateState();
    if (Engine::IsAlive(SpecialOfferDisplay))
        SpecialOfferDisplay->ResultSignal.AddListener(
            ShopSlotResultListener(SharedAs<ShopSpecialOfferDisplay>(), &ShopSpecialOfferDisplay::ResultCallback));
}

void ShopSpecialOfferDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    if (const auto offerTimer = _offerTimer.lock())
        offerTimer->SignalOnTimerStateChange().RemoveListener(ShopSlotTimerListener(
            SharedAs<ShopSpecialOfferDisplay>(), &ShopSpecialOfferDisplay::OnSpecialOfferTimerStateChange));
    if (const auto cooldownTimer = _cooldownTimer.lock())
        cooldownTimer->SignalOnTimerStateChange().RemoveListener(ShopSlotTimerListener(
            SharedAs<ShopSpecialOfferDisplay>(), &ShopSpecialOfferDisplay::OnCooldownTimerStateChange));
    _offerTimer.reset();
    _cooldownTimer.reset();
    // Tests only for null, unlike OnShow, so the listener also comes off a panel that is destroyed
    // but still held.
    if (SpecialOfferDisplay)
        SpecialOfferDisplay->ResultSignal.RemoveListener(
            ShopSlotResultListener(SharedAs<ShopSpecialOfferDisplay>(), &ShopSpecialOfferDisplay::ResultCallback));
}

void ShopSpecialOfferDisplay::UpdateState()
{
    const auto manager = AGame::Service<ASpecialOffersManager>();
    const auto pack = manager ? manager->GetActiveOffer() : nullptr;
    // A pack alone does not count as active: its timer must run too. A pack also implies a
    // manager, which is why the manager is not tested again here or below.
    const bool active = pack && manager->IsOfferTimerRunning();
    SetShown(ActiveOfferGameObject, active);
    SetShown(InactiveOfferGameObject, !active);
    if (!active)
        return;
    if (Engine::IsAlive(SpecialOfferDisplay))
        SpecialOfferDisplay->SetOffer(pack);
    // Also reached without a panel, when no SetOffer call has recorded the showing.
    manager->RegisterSpecialOfferShown(pack->OfferID());
}

void ShopSpecialOfferDisplay::OnSpecialOfferTimerStateChange(TimerState newState)
{
    switch (newState)
    {
    case TimerState::Running:
        UpdateState();
        return;
    case TimerState::Expired:
        // An offer that runs out during its purchase stays on the slot. On success the panel
        // clears the flag and dispatches ResultSignal, which refreshes the slot then.
        if (!Engine::IsAlive(SpecialOfferDisplay) || !SpecialOfferDisplay->IsPurchaseInProgress)
            UpdateState();
        return;
    case TimerState::Undefined:
    case TimerState::NotRunning:
    case TimerState::Paused:
        return;
    }
    throw Engine::ArgumentOutOfRangeException("newState");
}

void ShopSpecialOfferDisplay::OnCooldownTimerStateChange(TimerState newState)
{
    const auto cooldownTimer = _cooldownTimer.lock();
    if (newState == TimerState::Running)
    {
        if (Engine::IsAlive(CooldownTimerView))
            CooldownTimerView->SetBaseTimerController(cooldownTimer);
        SetShown(CooldownGameObject, true);
        return;
    }
    // Every state but Running drops the countdown, but only Expired goes on to start an offer, and
    // only when none is running.
    if (Engine::IsAlive(CooldownTimerView))
        CooldownTimerView->SetBaseTimerController(nullptr);
    SetShown(CooldownGameObject, false);
    const auto manager = AGame::Service<ASpecialOffersManager>();
    if (newState == TimerState::Expired && manager && !manager->IsOfferTimerRunning())
        manager->TryStartOffer();
}

void ShopSpecialOfferDisplay::ResultCallback(bool result)
{
    // The value does not matter: the manager has been told of the purchase before the signal, so
    // reading its state again is enough.
    static_cast<void>(result);
    UpdateState();
}

} // namespace Vesk::SpecialOffers::Impl::Display
