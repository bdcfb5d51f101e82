#pragma once

#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/Wallet.h"

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
}

namespace Vesk::CurrencySystem
{
class ICurrencyManager;
}

namespace Vesk::CurrencySystem::View
{

/// Which number comes first in a display with the total.
enum class CurrencyDisplayTotalAmountOrder
{
    FirstTotal,
    FirstCurrent,
};

/// A currency display that shows its amount (a cost) with the player's total of that currency, "50/120", and
/// switches a toggle on while the player has at least the amount. It follows the global wallet while shown.
class CurrencyDisplayWithTotalAmount : public CurrencyDisplay
{
public:
    ~CurrencyDisplayWithTotalAmount() override;

    /// Computes the total and shows both numbers.
    void UpdateText() override;
    /// Applies the skin and updates the toggle.
    void UpdateVisual() override;
    /// Shows the amount with `totalAmount` (or alone without a total or while the total is switched off), then
    /// updates the toggle. ArgumentOutOfRangeException for an order that is neither value.
    virtual void UpdateTextWithTotal(const AmountPtr& totalAmount);

    /// The player's total of the shown currency in the global wallet (display or real value), or none.
    AmountPtr GetTotalAmount() const;

    bool ShowTotalAmount() const { return m_ShowTotalAmount; }
    /// Refreshes the visuals and stores the flag; the text follows at its next update.
    void SetShowTotalAmount(bool show);
    CurrencyDisplayTotalAmountOrder TotalAmountOrder() const { return m_TotalAmountOrder; }
    void SetTotalAmountOrder(CurrencyDisplayTotalAmountOrder order) { m_TotalAmountOrder = order; }
    bool UseGlobalDisplayValue() const { return m_UseGlobalDisplayValue; }
    void SetUseGlobalDisplayValue(bool use) { m_UseGlobalDisplayValue = use; }
    void SetAmountCheckToggle(const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& toggle)
    {
        m_AmountCheckToggle = toggle;
    }

    /// Reads "_ShowTotalAmount", "_TotalAmountOrder" (0 FirstTotal, 1 FirstCurrent) and "_UseGlobalDisplayValue"
    /// after the display's fields.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Applies the skin, then follows the global wallet's changes.
    void OnShow() override;
    /// Stops following.
    void OnHide() override;

    bool m_ShowTotalAmount = true;
    CurrencyDisplayTotalAmountOrder m_TotalAmountOrder = CurrencyDisplayTotalAmountOrder::FirstTotal;
    bool m_UseGlobalDisplayValue = true;
    Engine::Weak<StateControls::Toggle::AToggleableBehaviour> m_AmountCheckToggle;

private:
    void UpdateAmountCheckToggle(const AmountPtr& totalAmount);
    void OnRealValueChange(ACurrencyPocket<>* pocket, const ICurrencyChange* change);
    void OnDisplayValueChange(ACurrencyPocket<>* pocket, const ICurrencyChange* change);
    void OnGlobalChange(ACurrencyPocket<>* pocket, bool displayValue);
    void StopListening();

    Engine::Weak<ICurrencyManager> _listenedManager;
};

} // namespace Vesk::CurrencySystem::View
