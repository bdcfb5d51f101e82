#pragma once

#include "currency/displays/PurchaseWithCurrencyButton.h"
#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "view/windows/BaseWindowController.h"

namespace Vesk::Seasonality::Views
{

/// Sells the skip of a pass's current tier for currency: shows what the skip reaches on the unlocked tracks, takes
/// the payment through its purchase button, skips and closes. Opened with a `BattlePassWindowContext`.
class BattlePassSkipTierWindow final : public View::BaseWindowController
{
public:
    /// Set before the window opens.
    void SetPurchaseButton(Engine::Ptr<CurrencySystem::View::PurchaseWithCurrencyButton> button)
    {
        _purchaseButton = std::move(button);
    }
    void SetTierRewards(Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> display)
    {
        _tierRewards = std::move(display);
    }
    const Engine::Ptr<BattlePassSeasonModule>& Module() const { return _module; }

protected:
    /// Fails with "Invalid context type.", "Invalid BattlePassID." (no manager or no active pass of the identifier)
    /// or "Battle Pass is already at max tier.", so that the window does not open.
    void PrepareToOpenWindow(const Engine::Any& context) override;
    void OnWindowClosed() override;
    void OnDestroy() override;

private:
    // The skip must still be possible when the payment is taken: the pass may have reached its top meanwhile.
    bool CanSkipTier() const;
    void OnPurchaseSuccess();
    void StopListening();
    Engine::Signal<>::Callback PurchaseHandler()
    {
        return Engine::Signal<>::Callback::Bind(this, &BattlePassSkipTierWindow::OnPurchaseSuccess).ToWeak();
    }

    Engine::Ptr<CurrencySystem::View::PurchaseWithCurrencyButton> _purchaseButton;
    Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> _tierRewards;
    Engine::Weak<SeasonalityManager> _manager;
    Engine::Ptr<BattlePassSeasonModule> _module;
};

} // namespace Vesk::Seasonality::Views
