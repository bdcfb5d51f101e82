/*
 * Shows one reward with its tier state and forwards presses of its claim button as a signal. The
 * button is listened to only between OnShow and OnHide.
 */
#include "liveops/seasons/views/BattlePassRewardDisplay.h"

namespace Vesk::Seasonality::Views
{

std::string ToString(BattlePassTierState state)
{
    switch (state)
    {
    case BattlePassTierState::Locked:
        return "Locked";
    case BattlePassTierState::Unclaimed:
        return "Unclaimed";
    case BattlePassTierState::Claimed:
        return "Claimed";
    case BattlePassTierState::NotPurchased:
        return "NotPurchased";
    }
    return std::to_string(static_cast<int32_t>(state));
}

void BattlePassRewardDisplay::OnShow()
{
    View::AViewBehaviour::OnShow();
    if (!Engine::IsAlive(_claimButton))
        return;
    // Remembers the button actually subscribed to, so OnHide removes the listener from it even if
    // SetClaimButton has since supplied another.
    _listenedButton = _claimButton;
    _listenedButton->onClick().AddListener(ClaimHandler());
}

void BattlePassRewardDisplay::OnHide()
{
    if (_listenedButton)
        _listenedButton->onClick().RemoveListener(ClaimHandler());
    _listenedButton = nullptr;
    View::AViewBehaviour::OnHide();
}

void BattlePassRewardDisplay::SetReward(const Engine::Ptr<Rewards::Interface::IRewardInstance>& reward)
{
    if (!Engine::IsAlive(_rewardDisplay))
        return;
    // Cleaning comes first, so a null reward leaves the display empty instead of showing the
    // previous one.
    _rewardDisplay->CleanDisplay();
    if (reward)
        _rewardDisplay->SetRewardInstance(reward);
}

void BattlePassRewardDisplay::SetState(BattlePassTierState state)
{
    if (Engine::IsAlive(_rewardState))
        _rewardState->ApplyState(ToString(state));
}

} // namespace Vesk::Seasonality::Views
