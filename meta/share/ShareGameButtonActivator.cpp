/*
 * Keeps a share button and its reward marker in step with the share service. Showing the view
 * registers three event handlers and then refreshes once; each event only triggers another
 * refresh, which reads everything again from the service instead of using the event's contents.
 * Hiding the view unregisters the handlers, so what was last set can go stale until the next show.
 */
#include "meta/share/ShareGameButtonActivator.h"

#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "meta/share/ShareGameConfig.h"
#include "meta/share/ShareGameManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/displays/RewardDefinitionDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void ShareGameButtonActivator::OnShow()
{
    AViewBehaviour::OnShow();
    const auto self = SharedAs<ShareGameButtonActivator>();
    using Vesk::Core::Events::EventHandler;
    // Bound weakly and kept in fields, as OnHide has to unregister the same handlers.
    _onWindowOpened =
        EventHandler<EventShareGameWindowOpened>::BindWeak(self, &ShareGameButtonActivator::OnWindowOpened);
    _onShareClicked = EventHandler<EventShareGameClicked>::BindWeak(self, &ShareGameButtonActivator::OnShareClicked);
    _onRewardClaimed =
        EventHandler<EventShareGameRewardClaimed>::BindWeak(self, &ShareGameButtonActivator::OnRewardClaimed);
    if (const auto events = AGame::GlobalEventAggregator())
    {
        events->Register(_onWindowOpened);
        events->Register(_onShareClicked);
        events->Register(_onRewardClaimed);
    }
    Refresh();
}

void ShareGameButtonActivator::OnHide()
{
    if (const auto events = AGame::GlobalEventAggregator())
    {
        events->Unregister(_onWindowOpened);
        events->Unregister(_onShareClicked);
        events->Unregister(_onRewardClaimed);
    }
    AViewBehaviour::OnHide();
}

void ShareGameButtonActivator::Refresh()
{
    const auto manager = AGame::Service<ShareGameManager>();
    const bool alive = Engine::IsAlive(manager);
    // With no service, config or reward the display is left as it was, not cleared.
    if (m_RewardDisplay != nullptr && alive && manager->Config() != nullptr &&
        manager->Config()->m_ShareReward != nullptr)
        m_RewardDisplay->SetRewardDefinition(manager->Config()->m_ShareReward, 1.0f);
    const bool rewardAvailable = alive && manager->IsRewardAvailable();
    const bool windowShown = alive && manager->HasShownPopUp();
    // Each flag adds a condition; with both off, a live service is enough. With both on, a popup
    // already shown but no reward available gives true && (false || false), so the button is
    // hidden.
    const bool active =
        alive && (windowShown || !m_HideUntilPopupShown) && (rewardAvailable || !m_HideWhenRewardUnavailable);
    if (m_ToggleShareGameButtonActive != nullptr)
        m_ToggleShareGameButtonActive->SetState(active, false);
    // The marker follows the reward alone and ignores the hide flags.
    if (m_ToggleRewardActive != nullptr)
        m_ToggleRewardActive->SetState(rewardAvailable);
}

void ShareGameButtonActivator::OnWindowOpened(EventShareGameWindowOpened&) { Refresh(); }
void ShareGameButtonActivator::OnShareClicked(EventShareGameClicked&) { Refresh(); }
void ShareGameButtonActivator::OnRewardClaimed(EventShareGameRewardClaimed&) { Refresh(); }

void ShareGameButtonActivator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_HideUntilPopupShown", m_HideUntilPopupShown);
    context.Read(fields, "_HideWhenRewardUnavailable", m_HideWhenRewardUnavailable);
}

} // namespace Cogfront
