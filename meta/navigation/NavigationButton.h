#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "ui/tweens/TweenAnimationField.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::InfoBubbles
{
class InfoBubbleDefinition;
} // namespace Vesk::InfoBubbles

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Vesk::VisualPresets
{
class VisualSwitcherBundle;
} // namespace Vesk::VisualPresets

namespace Cogfront
{
class NavigationScreenDefinition;
} // namespace Cogfront

namespace Cogfront::Entities::Navigation
{

/// A button of the navigation bar: opens its screen when tapped and unlocked, explains the lock with a bubble
/// otherwise, and shows whether its screen is the active one.
class NavigationButton : public Engine::MonoBehaviour
{
public:
    NavigationButton();
    ~NavigationButton() override;

    /// The screen opened by the button.
    Engine::Ptr<NavigationScreenDefinition> m_ScreenDefinition;
    Engine::Weak<Engine::Button> m_Button;
    /// Receives the screen's look.
    Engine::Ptr<Vesk::VisualPresets::VisualSwitcherBundle> m_Visual;
    /// On while the screen is locked.
    Engine::Weak<Vesk::StateControls::Toggle::AToggleableBehaviour> m_LockedToggle;
    Vesk::Tweens::TweenAnimationField m_EnableAnim;
    Vesk::Tweens::TweenAnimationField m_DisableAnim;
    /// Shown when a locked button is tapped.
    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleDefinition> m_LockedInfoBubble;

    /// Raised on every tap, with the button.
    Engine::Signal<Engine::Ptr<NavigationButton>>& ButtonClicked() { return _buttonClicked; }
    bool Selected() const { return _selected; }
    const Engine::Ptr<NavigationScreenDefinition>& ScreenDefinition() const { return m_ScreenDefinition; }

    /// Moves into the highlighted or the normal look: at once to the animation's end with `immediate`, else
    /// animated; nothing when already in that state and not immediate.
    void SetHighlighted(bool state, bool immediate);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnUnlockState(bool unlocked);
    bool IsLocked() const;

    Engine::Signal<Engine::Ptr<NavigationButton>> _buttonClicked;
    Engine::Signal<>::Callback _onClick;
    Engine::Signal<bool>::Callback _onUnlockState;
    bool _selected = false;
};

} // namespace Cogfront::Entities::Navigation
