#include "liveops/news/NewsComponentDisplays.h"

#include "core/logging/Debug.h"
#include "liveops/news/NewsDetailPopupWindowController.h"
#include "liveops/news/NewsInstance.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"
#include "rewards/core/IRewardInstance.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::NewsSystem
{

void ControlExpressionNewsComponentDisplay::Awake()
{
    ANewsComponentDisplay::Awake();
    if (Engine::IsAlive(m_Button))
    {
        _clicked = Engine::Delegate<void()>::Bind(this, &ControlExpressionNewsComponentDisplay::HandleClick);
        m_Button->onClick().AddListener(_clicked);
    }
}

void ControlExpressionNewsComponentDisplay::OnDestroy()
{
    if (Engine::IsAlive(m_Button) && _clicked)
        m_Button->onClick().RemoveListener(_clicked);
    ANewsComponentDisplay::OnDestroy();
}

void ControlExpressionNewsComponentDisplay::DisplayComponentInternal(
    const Engine::Ptr<ControlExpressionNewsComponent>& component)
{
    if (Engine::IsAlive(m_ButtonText))
        m_ButtonText->SetText(component->GetControlExpressionButtonText());
}

void ControlExpressionNewsComponentDisplay::HandleClick()
{
    // Held here: the command may close the window and so reset this display.
    const Engine::Ptr<ControlExpressionNewsComponent> command = ActiveComponent();
    const Engine::Ptr<NewsSystem::NewsInstance> news = LinkedNewsInstance();
    if (command == nullptr || news == nullptr)
    {
        VDEBUG_LOG_ERROR("Clicked on control expression button without active component");
        return;
    }
    if (command->InvokeAction(*news) && command->ShouldCloseWindowOnInvoke())
        SendGameEvent(NewsDetailPopupWindowController::CLOSE_NEWS_DETAIL_EVENT);
}

void NewsImageOnlyWindowComponentDisplay::DisplayComponentInternal(
    const Engine::Ptr<NewsImageOnlyWindowComponent>& component)
{
    if (Engine::IsAlive(m_DynamicSpriteDisplay))
        m_DynamicSpriteDisplay->SetDynamicSprite(component->MainImage());
}

void RewardNewsComponentDisplay::Awake()
{
    ANewsComponentDisplay::Awake();
    if (Engine::IsAlive(m_ClaimButton))
    {
        _clicked = Engine::Delegate<void()>::Bind(this, &RewardNewsComponentDisplay::HandleClaimClick);
        m_ClaimButton->onClick().AddListener(_clicked);
    }
}

void RewardNewsComponentDisplay::OnDestroy()
{
    if (Engine::IsAlive(m_ClaimButton) && _clicked)
        m_ClaimButton->onClick().RemoveListener(_clicked);
    ANewsComponentDisplay::OnDestroy();
}

void RewardNewsComponentDisplay::DisplayComponentInternal(const Engine::Ptr<ARewardNewsComponent>& component)
{
    if (Engine::IsAlive(m_ClaimedToggle) && LinkedNewsInstance() != nullptr)
        m_ClaimedToggle->SetState(component->IsAlreadyClaimed(*LinkedNewsInstance()));
    if (Engine::IsAlive(m_RewardDisplay))
        m_RewardDisplay->SetRewardInstance(component->Reward());
}

void RewardNewsComponentDisplay::HandleClaimClick()
{
    const Engine::Ptr<ARewardNewsComponent> reward = ActiveComponent();
    const Engine::Ptr<NewsSystem::NewsInstance> news = LinkedNewsInstance();
    if (reward == nullptr || news == nullptr)
        return;
    if (reward->InvokeAction(*news) && Engine::IsAlive(m_ClaimedToggle))
        m_ClaimedToggle->SetState(true);
}

} // namespace Vesk::NewsSystem
