#pragma once

#include "core/events/EventHandler.h"
#include "meta/share/ShareGameResult.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Rewards::Display
{
class ABaseRewardDefinitionDisplay;
} // namespace Vesk::Rewards::Display

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// Shows a share button elsewhere and its reward marker: refreshed when shown and on each window-opened,
/// share-clicked and reward-claimed event while shown.
class ShareGameButtonActivator : public Vesk::View::AViewBehaviour
{
public:
    void SetHideUntilPopupShown(bool hide) { m_HideUntilPopupShown = hide; }
    void SetHideWhenRewardUnavailable(bool hide) { m_HideWhenRewardUnavailable = hide; }
    void SetToggleShareGameButtonActive(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_ToggleShareGameButtonActive = std::move(toggle);
    }
    void SetToggleRewardActive(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_ToggleRewardActive = std::move(toggle);
    }
    void SetRewardDisplay(Engine::Ptr<Vesk::Rewards::Display::ABaseRewardDefinitionDisplay> display)
    {
        m_RewardDisplay = std::move(display);
    }

    /// Shows the reward, and the button and marker as the share service's state calls for.
    void Refresh();

    /// Reads the base's fields, "_HideUntilPopupShown" and "_HideWhenRewardUnavailable".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnWindowOpened(EventShareGameWindowOpened& event);
    void OnShareClicked(EventShareGameClicked& event);
    void OnRewardClaimed(EventShareGameRewardClaimed& event);

    bool m_HideUntilPopupShown = false;
    bool m_HideWhenRewardUnavailable = false;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ToggleShareGameButtonActive;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_ToggleRewardActive;
    Engine::Ptr<Vesk::Rewards::Display::ABaseRewardDefinitionDisplay> m_RewardDisplay;
    Vesk::Core::Events::EventHandler<EventShareGameWindowOpened> _onWindowOpened;
    Vesk::Core::Events::EventHandler<EventShareGameClicked> _onShareClicked;
    Vesk::Core::Events::EventHandler<EventShareGameRewardClaimed> _onRewardClaimed;
};

} // namespace Cogfront
