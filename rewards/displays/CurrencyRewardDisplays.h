#pragma once

#include <optional>
#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/CurrencyAmount.h"
#include "rewards/currency/ACurrencyRewardDefinition.h"
#include "rewards/currency/RandomMultiCurrencyRewardDefinition.h"
#include "rewards/displays/MinMaxDisplay.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "rewards/displays/RewardGeneratorDisplays.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Vesk::CurrencySystem::View
{
class CurrencyDefinitionDisplay;
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::Rewards::CurrencyRewards::Display::Instances
{

/// Shows a currency reward instance.
class CurrencyRewardInstanceDisplay : public Rewards::Display::ABaseRewardInstanceDisplay
{
public:
    Engine::Weak<CurrencySystem::View::CurrencyDefinitionDisplay> CurrencyDefinitionDisplay;
    Engine::Weak<CurrencySystem::View::CurrencyDisplay> CurrencyDisplay;

    bool CanDisplay(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) const override;
    void DisplayRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
};

/// Shows a reward's currency parts in a fixed row of slots, in fill order.
class CurrencyRIDisplayController : public Rewards::Display::AListRewardInstanceDisplayController
{
public:
    struct CurrencyRewardInstanceDisplays
    {
        Engine::Weak<Engine::Transform> RootTransform;
        Engine::Weak<CurrencySystem::View::CurrencyDisplay> CurrencyDisplay;
        Engine::Weak<CurrencySystem::View::CurrencyDisplay> CurrencyDefinitionDisplay;
        Engine::Weak<CurrencySystem::View::CurrencyDisplay> CurrencyValueDisplay;
        Engine::Weak<StateControls::Toggle::AToggleableBehaviour> VisibilityToggle;
    };

    std::optional<std::vector<CurrencyRewardInstanceDisplays>> RewardDisplays;
    int CurrencyDisplayIndex = 0;

    void SetRewardInstance(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    void Hide() override;
    void CleanDisplay() override {}
    bool TryDisplayReward(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance) override;
    /// Fills the next slot; false when none is left.
    virtual bool DisplayCurrencyReward(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& amount);
    /// Switches off every slot not filled.
    void HideAdditionalRewards();
};

} // namespace Vesk::Rewards::CurrencyRewards::Display::Instances

namespace Vesk::Rewards::CurrencyRewards::Display::Definitions
{

/// Shows a currency reward definition with its random amount.
class CurrencyRewardDefinitionDisplay : public Rewards::Display::RandomRewardDefinitionDisplay
{
public:
    Engine::Weak<CurrencySystem::View::CurrencyDisplay> CurrencyDisplay;
    Engine::Weak<CurrencySystem::View::CurrencyDisplay> CurrencyValueDisplay;
    Rewards::Display::DoubleMinMaxDisplay RandomAmountDisplay;

    bool CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const override;
    void DisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                 float totalWeight) override;
    /// The amount and its range; a definition class it does not know throws ArgumentOutOfRangeException.
    virtual void DisplayRewardDefinition(const Engine::Ptr<ACurrencyRewardDefinition>& rewardDefinition,
                                         float totalWeight);
};

/// A definition display preset that filters by currency.
class CurrencyRewardDefinitionDisplayPreset : public Rewards::Display::RewardDefinitionDisplayPreset
{
public:
    enum class CurrencyFilterMode : int32_t
    {
        NoFilter = 0,
        Whitelist = 1,
        Blacklist = 2,
    };

    CurrencyFilterMode FilterMode = CurrencyFilterMode::NoFilter;
    Engine::Ptr<std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>>> Currencies;

    bool CanDisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const override;
    /// Also reads "FilterMode" and "Currencies" (references).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// Shows a weighted multi-currency definition's amount range and chance; no currency is shown.
class RandomMultiCurrencyRewDefDisplay : public Rewards::Display::RandomAmountRewardDefinitionDisplay
{
public:
    bool CanDisplay(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition) const override;
    void DisplayRewardDefinition(const Engine::Ptr<Interface::IRewardDefinition>& rewardDefinition,
                                 float totalWeight) override;
    virtual void DisplayRewardDefinition(const Engine::Ptr<RandomMultiCurrencyRewardDefinition>& /*rewardDefinition*/,
                                         float /*totalWeight*/)
    {
    }
};

} // namespace Vesk::Rewards::CurrencyRewards::Display::Definitions

namespace Vesk::Rewards::CurrencyRewards::Display::Generators
{

/// Shows a currency preset of a generator record: the currency and its amount or range.
class CurrencyRewardPresetDisplay : public Rewards::Display::ABaseRewardPresetDisplay
{
public:
    Engine::Weak<CurrencySystem::View::CurrencyDefinitionDisplay> m_CurrencyDisplay;
    Rewards::Display::DoubleMinMaxDisplay m_ValueDisplay;

    bool CanDisplayReward(const Engine::Ptr<Rewards::Generators::ARewardPreset>& rewardPreset) const override;
    void DisplayReward(const Engine::Ptr<Rewards::Generators::ARewardPreset>& rewardPreset) override;
};

} // namespace Vesk::Rewards::CurrencyRewards::Display::Generators

template <>
struct Engine::EnumRange<
    Vesk::Rewards::CurrencyRewards::Display::Definitions::CurrencyRewardDefinitionDisplayPreset::CurrencyFilterMode>
{
    using Mode =
        Vesk::Rewards::CurrencyRewards::Display::Definitions::CurrencyRewardDefinitionDisplayPreset::CurrencyFilterMode;
    static constexpr Mode First = Mode::NoFilter, Last = Mode::Blacklist;
};
