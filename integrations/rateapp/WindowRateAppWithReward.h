#pragma once

#include "integrations/rateapp/RateAppStarsController.h"

namespace Vesk::Rewards::Display
{
class RewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

namespace Cogfront
{

/// The game's star window: shows the one-time reward while it is available, counts its appearance, and grants the
/// reward when the prompt is completed, rated or declined.
class WindowRateAppWithReward : public Vesk::RateApp::WindowRateAppStarsController
{
public:
    void SetRewardDisplay(Engine::Ptr<Vesk::Rewards::Display::RewardInstanceDisplayController> display)
    {
        m_RewardDisplay = std::move(display);
    }
    void SetIsRewardAvailableToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_IsRewardAvailableToggle = std::move(toggle);
    }

protected:
    void OnShow() override;
    void OnRateCompleted(std::optional<int> rating) override;

private:
    Engine::Ptr<Vesk::Rewards::Display::RewardInstanceDisplayController> m_RewardDisplay;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_IsRewardAvailableToggle;
};

} // namespace Cogfront
