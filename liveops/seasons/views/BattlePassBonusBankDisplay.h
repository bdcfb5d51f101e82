#pragma once

#include <cstdint>
#include <string>

#include "liveops/seasons/views/BattlePassScrollerItem.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/ui/Button.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::Seasonality::Views
{

enum class BonusBankState : int32_t
{
    Disabled = 0,
    Empty = 1,
    ReadyToClaim = 2,
    Completed = 3,
};

std::string ToString(BonusBankState state);

/// The last cell of the tier list: the bonus bank's state, what it pays now, its description and its claim button.
class BattlePassBonusBankDisplay final : public BattlePassScrollerItem
{
public:
    using MultiState = StateControls::StateChange::AMultiStateBehaviour;

    void SetMainState(Engine::Ptr<MultiState> state) { _mainState = std::move(state); }
    /// The description, given "MAXTIER" and "APVALUE".
    void SetDescParams(Engine::Ptr<Engine::LocalizeStringEvent> text) { _descParams = std::move(text); }
    void SetRewardDisplay(Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> display)
    {
        _rewardDisplay = std::move(display);
    }
    /// Listened to from Awake: set it before the cell wakes.
    void SetClaimButton(Engine::Ptr<Engine::Button> button) { _claimButton = std::move(button); }
    const Engine::Ptr<BattlePassSeasonModule>& Module() const { return _module; }

    /// Footer data shows the bank of its pass.
    void SetData(const Engine::Ptr<BattlePassScrollerItemData>& data) override;
    void RefreshCellView() override { UpdateDisplay(); }
    void UpdateDisplay();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClaimClicked();
    Engine::Signal<>::Callback ClaimHandler()
    {
        return Engine::Signal<>::Callback::Bind(this, &BattlePassBonusBankDisplay::OnClaimClicked).ToWeak();
    }

    Engine::Ptr<MultiState> _mainState;
    Engine::Ptr<Engine::LocalizeStringEvent> _descParams;
    Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> _rewardDisplay;
    Engine::Ptr<Engine::Button> _claimButton;
    Engine::Ptr<BattlePassSeasonModule> _module;
};

} // namespace Vesk::Seasonality::Views

template <> struct Engine::EnumRange<Vesk::Seasonality::Views::BonusBankState>
{
    static constexpr auto First = Vesk::Seasonality::Views::BonusBankState::Disabled,
                          Last = Vesk::Seasonality::Views::BonusBankState::Completed;
};
