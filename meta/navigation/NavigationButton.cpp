/*
 * Links one navigation bar button to its screen definition: it shows the screen's visuals and lock
 * state and reports taps. Awake connects the stored callbacks and OnDestroy removes them.
 * Highlighting is separate from locking and switches between two animations.
 */
#include "meta/navigation/NavigationButton.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/navigation/NavigationScreenDefinition.h"
#include "platform/ui/Button.h"
#include "presentation/infobubbles/InfoBubbleManager.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront::Entities::Navigation
{

// The callbacks are bound once and kept, so that OnDestroy can remove the same ones Awake added.
NavigationButton::NavigationButton()
    : _onClick(Engine::Signal<>::Callback::Bind(this, &NavigationButton::OnClick)),
      _onUnlockState(Engine::Signal<bool>::Callback::Bind(this, &NavigationButton::OnUnlockState))
{
}

NavigationButton::~NavigationButton() = default;

void NavigationButton::Awake()
{
    if (m_ScreenDefinition != nullptr && m_Visual != nullptr)
        m_Visual->ApplyPresets(&m_ScreenDefinition->Visual());
    if (const auto button = m_Button.lock(); Engine::IsAlive(button))
        button->onClick().AddListener(_onClick);
    if (m_ScreenDefinition != nullptr)
    {
        // The signal reports only later changes, so the present state is applied by hand first.
        OnUnlockState(m_ScreenDefinition->UnlockState());
        m_ScreenDefinition->UnlockStateChanged.AddListener(_onUnlockState);
    }
}

void NavigationButton::OnDestroy()
{
    if (m_ScreenDefinition != nullptr)
        m_ScreenDefinition->UnlockStateChanged.RemoveListener(_onUnlockState);
    if (const auto button = m_Button.lock())
        button->onClick().RemoveListener(_onClick);
    m_EnableAnim.Kill(false);
    m_DisableAnim.Kill(false);
}

// A button with no screen definition counts as unlocked.
bool NavigationButton::IsLocked() const { return m_ScreenDefinition != nullptr && !m_ScreenDefinition->UnlockState(); }

void NavigationButton::OnUnlockState(bool unlocked)
{
    // The toggle shows the lock, so it takes the opposite of the unlock state.
    if (const auto toggle = m_LockedToggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(!unlocked, false);
}

void NavigationButton::OnClick()
{
    // The listeners may destroy the button: keep it for the rest of the tap.
    const auto self = SharedAs<NavigationButton>();
    // Locked buttons report the tap too; the bubble comes on top of that.
    _buttonClicked.Dispatch(self);
    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleManager> bubbles;
    if (IsLocked() && Vesk::Core::GlobalManager::AGame::TryGetService(bubbles))
        bubbles->ShowBubble(m_LockedInfoBubble, transform(), Vesk::InfoBubbles::InfoBubblePlacement::TopMiddle);
}

void NavigationButton::SetHighlighted(bool state, bool immediate)
{
    // Repeating a state does not restart its animation, but an immediate call goes through and
    // jumps to the end.
    if (state == _selected && !immediate)
        return;
    _selected = state;
    // Either animation may still be running, so both are stopped before one takes over.
    m_EnableAnim.Kill(false);
    m_DisableAnim.Kill(false);
    Vesk::Tweens::TweenAnimationField& animation = state ? m_EnableAnim : m_DisableAnim;
    if (immediate)
        animation.SetToEnd();
    else
        animation.Play();
}

} // namespace Cogfront::Entities::Navigation
