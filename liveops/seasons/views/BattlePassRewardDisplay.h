#pragma once

#include <string>

#include "liveops/seasons/BattlePassTrack.h"
#include "platform/signals/Signal.h"
#include "platform/ui/Button.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Seasonality::Views
{

std::string ToString(BattlePassTierState state);

/// One track's reward of one tier, its state and a claim button that tells the tier cell.
class BattlePassRewardDisplay final : public View::AViewBehaviour
{
public:
    using MultiState = StateControls::StateChange::AMultiStateBehaviour;

    void SetRewardDisplay(Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> display)
    {
        _rewardDisplay = std::move(display);
    }
    void SetClaimButton(Engine::Ptr<Engine::Button> button) { _claimButton = std::move(button); }
    void SetRewardState(Engine::Ptr<MultiState> state) { _rewardState = std::move(state); }
    /// Raised when the claim button is pressed while the display is shown.
    Engine::Signal<>& OnClaimButtonClickedSignal() { return _onClaimButtonClicked; }

    /// Shows the reward in place of the one shown before.
    void SetReward(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward);
    void SetState(BattlePassTierState state);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnClaimClicked() { _onClaimButtonClicked.Dispatch(); }
    Engine::Signal<>::Callback ClaimHandler()
    {
        return Engine::Signal<>::Callback::Bind(this, &BattlePassRewardDisplay::OnClaimClicked).ToWeak();
    }

    Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> _rewardDisplay;
    Engine::Ptr<Engine::Button> _claimButton;
    Engine::Ptr<MultiState> _rewardState;
    Engine::Ptr<Engine::Button> _listenedButton;
    Engine::Signal<> _onClaimButtonClicked;
};

} // namespace Vesk::Seasonality::Views
