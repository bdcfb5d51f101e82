/*
 * Turns a click into a spend through the currency manager service and dispatches a success signal
 * when the manager reports the cost as spent. Showing the view attaches the click listener and
 * hiding it detaches it, while the cost can be replaced at any time and is read at the moment of
 * the click. A missing cost or manager is logged and ends the click before the purchase condition
 * is asked.
 */
#include "currency/displays/PurchaseWithCurrencyButton.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/ui/Button.h"

namespace Vesk::CurrencySystem::View
{

namespace
{
Engine::Signal<>::Callback ClickHandler(PurchaseWithCurrencyButton* button)
{
    // Built afresh for adding and for removing, so both must bind the same object and method for
    // the removal to match.
    return Engine::Signal<>::Callback::Bind(button, &PurchaseWithCurrencyButton::OnPurchaseClicked);
}
} // namespace

void PurchaseWithCurrencyButton::SetPurchaseCost(const Engine::Ptr<ICurrencyAmount<>>& cost)
{
    m_PurchaseCost = cost;
    UpdateCostDisplay();
}

void PurchaseWithCurrencyButton::UpdateCostDisplay()
{
    if (const Engine::Ptr<CurrencyDisplay> display = m_CurrencyDisplay.lock(); Engine::IsAlive(display))
        display->SetAmount(m_PurchaseCost);
}

void PurchaseWithCurrencyButton::OnPurchaseClicked()
{
    if (!m_PurchaseCost)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<PurchaseWithCurrencyButton>() + "No purchase cost set - nothing bought");
        return;
    }
    Engine::Ptr<ICurrencyManager> manager;
    if (!Core::GlobalManager::AGame::TryGetService<ICurrencyManager>(manager) || !manager)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<PurchaseWithCurrencyButton>() + "No currency manager - nothing bought");
        return;
    }
    // What is bought may have become unavailable since the cost was shown: asked before the wallet is touched.
    if (_purchaseCondition && !_purchaseCondition())
        return;
    // One call checks and spends, so a cost the wallet refuses (a negative one) is never reported as bought.
    if (manager->TrySpendCurrency(*m_PurchaseCost, Saving::Dirty::DirtyFlag::OnEndOfFrame))
        _signalOnPurchaseSuccess.Dispatch();
}

void PurchaseWithCurrencyButton::OnShow()
{
    Vesk::View::AViewBehaviour::OnShow();
    if (const Engine::Ptr<Engine::Button> button = m_PurchaseButton.lock(); Engine::IsAlive(button))
    {
        button->onClick().AddListener(ClickHandler(this));
        // Remembers the button really listened to, because SetPurchaseButton may replace
        // m_PurchaseButton before the hide, which must detach from the old one.
        _listenedButton = button;
    }
    UpdateCostDisplay();
}

void PurchaseWithCurrencyButton::OnHide()
{
    Vesk::View::AViewBehaviour::OnHide();
    if (const Engine::Ptr<Engine::Button> button = _listenedButton.lock())
        button->onClick().RemoveListener(ClickHandler(this));
    _listenedButton.reset();
}

} // namespace Vesk::CurrencySystem::View
