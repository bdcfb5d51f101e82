#pragma once

#include <functional>

#include "currency/model/ICurrencyAmount.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
}

namespace Vesk::CurrencySystem::View
{

class CurrencyDisplay;

/// A button that buys something for a currency cost: a click spends the cost through the currency manager when the
/// player has it and tells `SignalOnPurchaseSuccess`. It listens to its button only while shown.
class PurchaseWithCurrencyButton : public Vesk::View::AViewBehaviour
{
public:
    const Engine::Ptr<ICurrencyAmount<>>& PurchaseCost() const { return m_PurchaseCost; }
    Engine::Ptr<Engine::Button> PurchaseButton() const { return m_PurchaseButton.lock(); }
    /// Raised after each successful purchase.
    Engine::Signal<>& SignalOnPurchaseSuccess() { return _signalOnPurchaseSuccess; }

    /// Stores the cost and shows it.
    void SetPurchaseCost(const Engine::Ptr<ICurrencyAmount<>>& cost);
    /// Shows the cost on the cost display, when there is one.
    void UpdateCostDisplay();
    /// Sets the button (takes effect at the next show).
    void SetPurchaseButton(const Engine::Ptr<Engine::Button>& button) { m_PurchaseButton = button; }
    /// Sets the display of the cost.
    void SetCurrencyDisplay(const Engine::Ptr<CurrencyDisplay>& display) { m_CurrencyDisplay = display; }
    /// Sets what must hold for a purchase, asked before anything is spent (none: nothing more).
    void SetPurchaseCondition(std::function<bool()> condition) { _purchaseCondition = std::move(condition); }

    /// Spends the cost when the player has it (a negative cost never passes) and the purchase condition holds, and
    /// tells the success; nothing otherwise.
    virtual void OnPurchaseClicked();

protected:
    /// Listens to the button and shows the cost.
    void OnShow() override;
    /// Stops listening to the button.
    void OnHide() override;

    Engine::Ptr<ICurrencyAmount<>> m_PurchaseCost;
    Engine::Weak<Engine::Button> m_PurchaseButton;
    Engine::Weak<CurrencyDisplay> m_CurrencyDisplay;

private:
    Engine::Weak<Engine::Button> _listenedButton;
    Engine::Signal<> _signalOnPurchaseSuccess;
    std::function<bool()> _purchaseCondition;
};

} // namespace Vesk::CurrencySystem::View
