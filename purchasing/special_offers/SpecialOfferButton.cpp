/*
 * Fills the button's reward and purchase parts from the running offer and opens the offer window
 * on a click. The work is split over two pairs of hooks: OnShowView and OnHideView follow the
 * offer timer's state, while OnShow and OnHide handle the countdown and the click. The pack is
 * fetched from the manager at each relevant state change, so the button keeps none itself.
 */
#include "purchasing/special_offers/SpecialOfferButton.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "progression/timers/TimerView.h"
#include "purchasing/iap/IAPPurchaseDisplay.h"
#include "purchasing/special_offers/ASpecialOfferRewardsDisplay.h"
#include "purchasing/special_offers/ASpecialOffersManager.h"

namespace Vesk::SpecialOffers::Impl
{

namespace
{
using Core::GlobalManager::AGame;
using Timer::TimerState;

// Weak: a button destroyed while its parent view shows is skipped rather than called.
Engine::Signal<TimerState>::Callback SpecialOfferButtonTimerListener(const Engine::Ptr<SpecialOfferButton>& button,
                                                                     void (SpecialOfferButton::*method)(TimerState))
{
    return Engine::Signal<TimerState>::Callback::BindWeak(button, method);
}
} // namespace

void SpecialOfferButton::OnShowView(const Engine::Ptr<View::ParentViewBehaviour>& parent)
{
    ParentViewBehaviour::OnShowView(parent);
    const auto manager = AGame::Service<ASpecialOffersManager>();
    if (!manager || !manager->SpecialOfferTimer())
        return;
    manager->SpecialOfferTimer()->SignalOnTimerStateChange().AddListener(
        SpecialOfferButtonTimerListener(SharedAs<SpecialOfferButton>(), &SpecialOfferButton::OnTimerStateChange));
    // Treats the present state as a change, so an offer already running when the view opens is
    // drawn at once.
    OnTimerStateChange(manager->SpecialOfferTimer()->State());
}

void SpecialOfferButton::OnHideView(const Engine::Ptr<View::ParentViewBehaviour>& parent)
{
    ParentViewBehaviour::OnHideView(parent);
    const auto manager = AGame::Service<ASpecialOffersManager>();
    if (manager && manager->SpecialOfferTimer())
        manager->SpecialOfferTimer()->SignalOnTimerStateChange().RemoveListener(
            SpecialOfferButtonTimerListener(SharedAs<SpecialOfferButton>(), &SpecialOfferButton::OnTimerStateChange));
}

void SpecialOfferButton::OnTimerStateChange(TimerState newState)
{
    switch (newState)
    {
    // Nothing is cleared in these states: the parts keep the pack they were last given.
    case TimerState::Undefined:
    case TimerState::NotRunning:
    case TimerState::Expired:
        return;
    case TimerState::Running:
    // Paused counts as running because a purchase pauses the timer, and a view opened meanwhile
    // still needs the pack and product.
    case TimerState::Paused:
    {
        const auto manager = AGame::Service<ASpecialOffersManager>();
        const auto pack = manager ? manager->GetActiveOffer() : nullptr;
        // Covers a missing manager as well as a manager without an active offer.
        if (!pack)
            return;
        if (Engine::IsAlive(RewardDisplay))
            RewardDisplay->SetRewardPack(pack);
        if (Engine::IsAlive(PurchaseDisplay))
            PurchaseDisplay->SetProductID(Purchasing::ProductID(pack->OfferID()));
        return;
    }
    }
    throw Engine::ArgumentOutOfRangeException("newState");
}

void SpecialOfferButton::OnShow()
{
    ParentViewBehaviour::OnShow();
    const auto manager = AGame::Service<ASpecialOffersManager>();
    // The view gets the timer itself, so the countdown needs no work in OnTimerStateChange.
    if (Engine::IsAlive(TimerView) && manager)
        TimerView->SetBaseTimerController(manager->SpecialOfferTimer());
    // Without the flag a click does nothing here, which suits a button that only presents the
    // offer.
    if (Engine::IsAlive(OfferButton) && ShowOfferWindowAfterClick)
        OfferButton->onClick().AddListener(
            Engine::Delegate<void()>::BindWeak(SharedAs<SpecialOfferButton>(), &SpecialOfferButton::OnOfferClick));
}

void SpecialOfferButton::OnHide()
{
    ParentViewBehaviour::OnHide();
    // Tests the same flag as OnShow, so its value must not change while the button is shown, or
    // the listener would stay on.
    if (Engine::IsAlive(OfferButton) && ShowOfferWindowAfterClick)
        OfferButton->onClick().RemoveListener(
            Engine::Delegate<void()>::BindWeak(SharedAs<SpecialOfferButton>(), &SpecialOfferButton::OnOfferClick));
}

void SpecialOfferButton::OnOfferClick()
{
    if (const auto manager = AGame::Service<ASpecialOffersManager>())
        manager->ShowActiveOffer();
}

void SpecialOfferButton::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ParentViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "ShowOfferWindowAfterClick", ShowOfferWindowAfterClick);
}

} // namespace Vesk::SpecialOffers::Impl
