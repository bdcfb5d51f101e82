#pragma once

#include "currency/model/ICurrencyAmount.h"
#include "rewards/core/IRewardDefinition.h"
#include "rewards/core/IRewardInstance.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
class ARewardDefinitionDisplayController;
} // namespace Vesk::Rewards::Display

namespace Vesk::Purchasing::Display
{

/// A view of an exchange of a currency amount for a reward: the price (with its "free" state) and the reward, as an
/// instance or a definition. Its parts are scene objects bound by the code that builds it; a missing one is skipped.
class ABaseVCExchangeDisplay : public View::ParentViewBehaviour
{
public:
    using AmountPtr = Engine::Ptr<CurrencySystem::ICurrencyAmount<>>;

    const AmountPtr& Price() const { return _price; }
    /// Ignored for none; the free toggle shows whether it is free.
    void SetPrice(AmountPtr amount, bool updateGraphic = true);

    virtual void UpdatePriceGraphic();
    virtual void ShowRewardInstanceGraphic(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance);
    virtual void
    ShowRewardDefinitionGraphic(const Engine::Ptr<Rewards::Interface::IRewardDefinition>& rewardDefinition);
    virtual void HideRewardInstanceGraphic();
    virtual void HideRewardDefinitionGraphic();
    /// Cleans both reward displays.
    void ClearDisplays();

    Engine::Ptr<CurrencySystem::View::CurrencyDisplay> PriceCurrencyDisplay;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> FreeToggle;
    Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> RewardInstanceDisplay;
    Engine::Ptr<Rewards::Display::ARewardDefinitionDisplayController> RewardDefinitionDisplay;

protected:
    AmountPtr _price;
};

/// An exchange view of a reward instance or definition set in code.
class BaseVCExchangeDisplay : public ABaseVCExchangeDisplay
{
public:
    const Engine::Ptr<Rewards::Interface::IRewardInstance>& RewardInstance() const { return _rewardInstance; }
    const Engine::Ptr<Rewards::Interface::IRewardDefinition>& RewardDefinition() const { return _rewardDefinition; }
    /// Shows the instance (the definition is forgotten and its display hidden).
    void SetReward(Engine::Ptr<Rewards::Interface::IRewardInstance> rewardInstance, bool updateGraphic = true);
    /// Shows the definition (the instance is forgotten and its display hidden).
    void SetReward(Engine::Ptr<Rewards::Interface::IRewardDefinition> rewardDefinition, bool updateGraphic = true);

protected:
    Engine::Ptr<Rewards::Interface::IRewardInstance> _rewardInstance;
    Engine::Ptr<Rewards::Interface::IRewardDefinition> _rewardDefinition;
};

} // namespace Vesk::Purchasing::Display
