#pragma once

// The displays of the news components on a news card.

#include "liveops/news/ANewsComponentDisplay.h"
#include "liveops/news/NewsActionComponents.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vesk::DynamicSprites
{
class DynamicSpriteDisplay;
} // namespace Vesk::DynamicSprites

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

namespace Vesk::NewsSystem
{

/// The command button with its text; a press runs the command and closes the detail window when it says so.
class ControlExpressionNewsComponentDisplay : public ANewsComponentDisplay<ControlExpressionNewsComponent>
{
public:
    void SetButton(Engine::Ptr<Engine::Button> button) { m_Button = std::move(button); }
    void SetButtonText(Engine::Ptr<Engine::Text> text) { m_ButtonText = std::move(text); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void DisplayComponentInternal(const Engine::Ptr<ControlExpressionNewsComponent>& component) override;

private:
    void HandleClick();

    Engine::Ptr<Engine::Button> m_Button;
    Engine::Ptr<Engine::Text> m_ButtonText;
    Engine::Delegate<void()> _clicked;
};

/// The picture of a picture-only component.
class NewsImageOnlyWindowComponentDisplay : public ANewsComponentDisplay<NewsImageOnlyWindowComponent>
{
public:
    void SetDynamicSpriteDisplay(Engine::Ptr<DynamicSprites::DynamicSpriteDisplay> display)
    {
        m_DynamicSpriteDisplay = std::move(display);
    }

protected:
    void DisplayComponentInternal(const Engine::Ptr<NewsImageOnlyWindowComponent>& component) override;

private:
    Engine::Ptr<DynamicSprites::DynamicSpriteDisplay> m_DynamicSpriteDisplay;
};

/// The reward, its claim button and the claimed marker.
class RewardNewsComponentDisplay : public ANewsComponentDisplay<ARewardNewsComponent>
{
public:
    void SetClaimedToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_ClaimedToggle = std::move(toggle);
    }
    void SetRewardDisplay(Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> display)
    {
        m_RewardDisplay = std::move(display);
    }
    void SetClaimButton(Engine::Ptr<Engine::Button> button) { m_ClaimButton = std::move(button); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void DisplayComponentInternal(const Engine::Ptr<ARewardNewsComponent>& component) override;

private:
    void HandleClaimClick();

    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> m_ClaimedToggle;
    Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> m_RewardDisplay;
    Engine::Ptr<Engine::Button> m_ClaimButton;
    Engine::Delegate<void()> _clicked;
};

} // namespace Vesk::NewsSystem
