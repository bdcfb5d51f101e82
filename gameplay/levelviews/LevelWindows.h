#pragma once

#include <memory>

#include "gameplay/levelstates/AfterLevelState.h"
#include "platform/object/Object.h"
#include "view/windows/WindowController.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

class ISocialStatsProvider;

/// The pause window: the level's game time stops while it is open.
class PauseWindowController : public Vesk::View::WindowController<>
{
protected:
    void OnWindowOpening() override;
    void OnWindowClosed() override;
};

/// The after-level window: victory or defeat, the share of other players beaten after a victory, and the reward.
class AfterLevelWindowController : public Vesk::View::WindowController<AfterLevelWindowContext>
{
public:
    AfterLevelWindowController();
    ~AfterLevelWindowController() override;

    /// "_VictoryToggle", "_RewardDisplay" and "_BetterThanOtherPlayersText".
    void SetSceneReferences(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> victoryToggle,
                            Engine::Ptr<Vesk::Rewards::Display::ARewardInstanceDisplayController> rewardDisplay,
                            Engine::Ptr<Engine::Text> betterThanOtherPlayersText);
    /// Replaces the made-up social numbers.
    void SetSocialStatsProvider(std::unique_ptr<ISocialStatsProvider> provider);

protected:
    /// Shows the context: the result with its vibration, then the reward.
    void OnWindowOpening() override;

private:
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_VictoryToggle;
    Engine::Ptr<Vesk::Rewards::Display::ARewardInstanceDisplayController> m_RewardDisplay;
    Engine::Ptr<Engine::Text> m_BetterThanOtherPlayersText;
    std::unique_ptr<ISocialStatsProvider> _socialStatsProvider;
};

} // namespace Cogfront
