#pragma once

#include "platform/ui/Button.h"
#include "purchasing/iap/ABaseVCExchangeDisplay.h"

namespace Vesk::Purchasing::Display::Buttons
{

/// An exchange view whose button spends the price and grants the reward; with too little of the currency it asks
/// the offer manager for an offer covering the difference. The game's subclasses grant the reward.
class ABaseVCExchangeButton : public BaseVCExchangeDisplay
{
public:
    /// Asks the offer manager to show an offer covering what the player lacks of `price`; nothing without one.
    static void DisplayOfferForMissingAmount(const AmountPtr& price);

    /// The button of the same object unless set before.
    Engine::Ptr<Engine::Button> Button;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    virtual void OnClick();
    /// Spends the price and grants the reward.
    virtual void HandleExchange(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance,
                                const AmountPtr& price) = 0;
    virtual bool CanBeFullyClaimed(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance) = 0;
    virtual void HandleNotEnoughCurrency() { DisplayOfferForMissingAmount(_price); }
    /// The button is usable while a reward is set and not claimed.
    void UpdateGraphic();

private:
    void OnButtonClicked() { OnClick(); }
};

} // namespace Vesk::Purchasing::Display::Buttons
