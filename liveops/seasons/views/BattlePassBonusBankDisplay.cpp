/*
 * Drives the bonus bank cell from a pass module. SetData takes the module out of footer data, and
 * UpdateDisplay then reads the button, state name, reward and description values from it. A click
 * reaches OnClaimClicked, which claims on the module and runs UpdateDisplay again. The click
 * listener is added in Awake and removed in OnDestroy, through the same weak handler.
 */
#include "liveops/seasons/views/BattlePassBonusBankDisplay.h"

#include "presentation/localization/LocalizeStringEventExtensions.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Vesk::Seasonality::Views
{

std::string ToString(BonusBankState state)
{
    switch (state)
    {
    case BonusBankState::Disabled:
        return "Disabled";
    case BonusBankState::Empty:
        return "Empty";
    case BonusBankState::ReadyToClaim:
        return "ReadyToClaim";
    case BonusBankState::Completed:
        return "Completed";
    }
    return std::to_string(static_cast<int32_t>(state));
}

void BattlePassBonusBankDisplay::Awake()
{
    BattlePassScrollerItem::Awake();
    if (Engine::IsAlive(_claimButton))
        _claimButton->onClick().AddListener(ClaimHandler());
}

void BattlePassBonusBankDisplay::OnDestroy()
{
    // The button may outlive the cell.
    if (Engine::IsAlive(_claimButton))
        _claimButton->onClick().RemoveListener(ClaimHandler());
    BattlePassScrollerItem::OnDestroy();
}

void BattlePassBonusBankDisplay::SetData(const Engine::Ptr<BattlePassScrollerItemData>& data)
{
    BattlePassScrollerItem::SetData(data);
    // Data of another kind leaves _module as it was and triggers no redraw here.
    if (const auto footer = std::dynamic_pointer_cast<BattlePassScrollerFooterData>(data))
    {
        _module = footer->Module;
        UpdateDisplay();
    }
}

void BattlePassBonusBankDisplay::UpdateDisplay()
{
    if (!_module || !_module->Template())
        return;
    const auto& tiers = *_module->Template();
    if (Engine::IsAlive(_rewardDisplay))
        _rewardDisplay->CleanDisplay();
    const bool claimable = _module->IsBonusBankClaimable();
    if (Engine::IsAlive(_claimButton))
        _claimButton->SetInteractable(claimable);
    if (Engine::IsAlive(_mainState))
    {
        // Tiers count from zero. With 50 track tiers and 51 in total, tier 48 gives Disabled, tier
        // 49 gives ReadyToClaim or, when not claimable, Empty, and tier 50 gives ReadyToClaim or
        // Completed. Disabled is tested first, so it wins even when the bank reports itself
        // claimable.
        BonusBankState state = BonusBankState::Completed;
        if (_module->CurrentTier() < tiers.TotalTrackTiers() - 1)
            state = BonusBankState::Disabled;
        else if (claimable)
            state = BonusBankState::ReadyToClaim;
        else if (_module->CurrentTier() < tiers.TotalTiers() - 1)
            state = BonusBankState::Empty;
        _mainState->ApplyState(ToString(state));
    }
    if (Engine::IsAlive(_rewardDisplay))
        _rewardDisplay->SetRewardInstance(
            Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(
                _module->GetBonusBankReward()));
    if (Engine::IsAlive(_descParams))
    {
        using Localization::LocalizeStringEventExtensions::SetParameterValue;
        // Both parameters are set before the single RefreshString below, so the text is rebuilt
        // with the two new values together.
        SetParameterValue<std::string>(*_descParams, "MAXTIER", std::to_string(tiers.TotalTrackTiers()), false);
        SetParameterValue<std::string>(*_descParams, "APVALUE", std::to_string(tiers.BonusBankRequiredTierPoints()),
                                       false);
        _descParams->RefreshString();
    }
}

void BattlePassBonusBankDisplay::OnClaimClicked()
{
    if (!_module)
        return;
    _module->TryClaimBonusBankReward(nullptr);
    UpdateDisplay();
}

} // namespace Vesk::Seasonality::Views
