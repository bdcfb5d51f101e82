/*
 * Stores the price and reward of an exchange and pushes them to whichever display parts are bound.
 * The setters keep the value even when `updateGraphic` is false, so a caller can change the data
 * first and draw later. They draw through the virtual Show, Hide and Update methods, so a subclass
 * can change the drawing without touching the stored state.
 */
#include "purchasing/iap/ABaseVCExchangeDisplay.h"

#include "currency/displays/CurrencyDisplay.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Purchasing::Display
{

void ABaseVCExchangeDisplay::SetPrice(AmountPtr amount, bool updateGraphic)
{
    if (!amount)
        return;
    // Has to read `amount` before the move below takes it. The toggle follows the new price even
    // when `updateGraphic` is false.
    if (Engine::IsAlive(FreeToggle))
        FreeToggle->SetState(amount->IsFree());
    _price = std::move(amount);
    if (updateGraphic)
        UpdatePriceGraphic();
}

void ABaseVCExchangeDisplay::UpdatePriceGraphic()
{
    if (_price && Engine::IsAlive(PriceCurrencyDisplay))
        PriceCurrencyDisplay->SetAmount(_price);
}

void ABaseVCExchangeDisplay::ShowRewardInstanceGraphic(
    const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance)
{
    if (rewardInstance && Engine::IsAlive(RewardInstanceDisplay))
        RewardInstanceDisplay->SetRewardInstance(rewardInstance);
}

void ABaseVCExchangeDisplay::ShowRewardDefinitionGraphic(
    const Engine::Ptr<Rewards::Interface::IRewardDefinition>& rewardDefinition)
{
    if (rewardDefinition && Engine::IsAlive(RewardDefinitionDisplay))
        RewardDefinitionDisplay->SetRewardDefinition(rewardDefinition);
}

void ABaseVCExchangeDisplay::HideRewardInstanceGraphic()
{
    if (Engine::IsAlive(RewardInstanceDisplay))
        RewardInstanceDisplay->Hide();
}

void ABaseVCExchangeDisplay::HideRewardDefinitionGraphic()
{
    if (Engine::IsAlive(RewardDefinitionDisplay))
        RewardDefinitionDisplay->Hide();
}

// Touches only the displays: the stored price and reward stay set.
void ABaseVCExchangeDisplay::ClearDisplays()
{
    if (Engine::IsAlive(RewardInstanceDisplay))
        RewardInstanceDisplay->CleanDisplay();
    if (Engine::IsAlive(RewardDefinitionDisplay))
        RewardDefinitionDisplay->CleanDisplay();
}

void BaseVCExchangeDisplay::SetReward(Engine::Ptr<Rewards::Interface::IRewardInstance> rewardInstance,
                                      bool updateGraphic)
{
    _rewardInstance = std::move(rewardInstance);
    // Storing one kind of reward drops the other, even when nothing is drawn, so an instance and a
    // definition are never both set.
    _rewardDefinition = nullptr;
    if (!updateGraphic)
        return;
    ShowRewardInstanceGraphic(_rewardInstance);
    HideRewardDefinitionGraphic();
}

void BaseVCExchangeDisplay::SetReward(Engine::Ptr<Rewards::Interface::IRewardDefinition> rewardDefinition,
                                      bool updateGraphic)
{
    _rewardDefinition = std::move(rewardDefinition);
    _rewardInstance = nullptr;
    if (!updateGraphic)
        return;
    ShowRewardDefinitionGraphic(_rewardDefinition);
    HideRewardInstanceGraphic();
}

} // namespace Vesk::Purchasing::Display
