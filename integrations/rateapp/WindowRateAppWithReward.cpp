/*
 * Adds the reward to the star window: OnShow fills the reward display and reports the appearance,
 * and OnRateCompleted claims the reward before the base closes the window. Reward steps need the
 * registered service to be a RateAppWithRewardManager.
 */
#include "integrations/rateapp/WindowRateAppWithReward.h"

#include "core/globalmanager/AGame.h"
#include "integrations/rateapp/RateAppWithRewardManager.h"
#include "platform/scene/GameObject.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "rewards/generators/ARewardGenerator.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

namespace
{

Engine::Ptr<RateAppWithRewardManager> RewardRateService()
{
    // The cast gives null for a missing service or another kind of manager, and callers then skip
    // the reward.
    return std::dynamic_pointer_cast<RateAppWithRewardManager>(
        Vesk::Core::GlobalManager::AGame::Service<Vesk::RateApp::IRateAppManager>());
}

} // namespace

void WindowRateAppWithReward::OnShow()
{
    WindowRateAppStarsController::OnShow();
    if (const auto manager = RewardRateService())
    {
        if (Engine::IsAlive(m_IsRewardAvailableToggle))
            m_IsRewardAvailableToggle->SetState(manager->IsEligibleForRateReward());
        if (Engine::IsAlive(m_RewardDisplay))
        {
            m_RewardDisplay->CleanDisplay();
            // Generated for display only; TryClaimRateReward generates its own reward later.
            if (manager->RewardForFirstRating() != nullptr)
                m_RewardDisplay->SetRewardInstance(manager->RewardForFirstRating()->GenerateReward(true, nullptr));
        }
    }
    // Uses the general manager, so the appearance is counted even without reward support.
    if (const auto manager = RateAppManager())
        manager->PrepareRateFlow();
}

void WindowRateAppWithReward::OnRateCompleted(std::optional<int> rating)
{
    // Claimed first, while the display's transform can still serve as the source.
    if (const auto manager = RewardRateService())
        manager->TryClaimRateReward(Engine::IsAlive(m_RewardDisplay) ? m_RewardDisplay->gameObject()->transform()
                                                                     : nullptr);
    WindowRateAppStarsController::OnRateCompleted(rating);
}

} // namespace Cogfront
