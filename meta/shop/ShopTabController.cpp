/*
 * Keeps a shop tab's toggle in step with its condition: showing the tab evaluates it at once and
 * subscribes to offer purchases, a purchase evaluates it again, and hiding or destroying the tab
 * unsubscribes. The offer manager is held weakly, so unsubscribing is skipped once it is gone.
 */
#include "meta/shop/ShopTabController.h"

#include "core/globalmanager/AGame.h"
#include "platform/assets/AssetLoadContext.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "utils/conditions/ICondition.h"

namespace Cogfront
{

using Vesk::UniversalOffers::OfferManager;

void ShopTabController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_Condition", m_Condition);
}

void ShopTabController::OnShow()
{
    AViewBehaviour::OnShow();
    Refresh();
    // Dropping an earlier subscription first keeps a second show without a hide between from
    // listening twice.
    StopListening();
    Engine::Ptr<OfferManager> offers;
    // Without the service the tab keeps the state just read and hears of no purchase until it is
    // shown again.
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(offers))
        return;
    offers->OfferPurchased().AddListener(Listener());
    _offers = offers;
}

void ShopTabController::OnHide()
{
    AViewBehaviour::OnHide();
    StopListening();
}

void ShopTabController::OnDestroy()
{
    StopListening();
    AViewBehaviour::OnDestroy();
}

void ShopTabController::Refresh() const
{
    if (const auto toggle = m_IsAvailableToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(m_Condition == nullptr || m_Condition->Evaluate());
}

void ShopTabController::OnOfferPurchased(OfferManager::OfferPtr /*offer*/, OfferManager::ContextPtr /*context*/)
{
    Refresh();
}

void ShopTabController::StopListening()
{
    if (const auto offers = _offers.lock(); Engine::IsAlive(offers))
        offers->OfferPurchased().RemoveListener(Listener());
    _offers.reset();
}

Engine::Signal<OfferManager::OfferPtr, OfferManager::ContextPtr>::Callback ShopTabController::Listener()
{
    return Engine::Signal<OfferManager::OfferPtr, OfferManager::ContextPtr>::Callback::Bind(
        this, &ShopTabController::OnOfferPurchased);
}

} // namespace Cogfront
