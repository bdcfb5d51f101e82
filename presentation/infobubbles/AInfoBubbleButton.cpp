/*
 * Opens an info bubble on a click and holds it weakly until it hides. TryShowBubble obtains a
 * definition, lets the manager show it and listens to the bubble's visibility. When the bubble
 * hides, Forget unsubscribes and clears the pointer.
 */
#include "presentation/infobubbles/AInfoBubbleButton.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "presentation/infobubbles/InfoBubbleManager.h"

namespace Vesk::InfoBubbles
{

Engine::Ptr<Engine::Transform> AInfoBubbleButton::BubbleRoot() const
{
    // A root that is unset or no longer alive is replaced by the button's own transform.
    return Engine::IsAlive(m_BubbleRoot.get()) ? m_BubbleRoot : transform();
}

void AInfoBubbleButton::OnPointerClick(Engine::PointerEventData& /*eventData*/) { TryShowBubble(); }

// Built anew for both adding and removing, so the two calls must name the same object and method
// to match.
Engine::Signal<bool>::Callback AInfoBubbleButton::VisibilityListener()
{
    return Engine::Signal<bool>::Callback::BindWeak(SharedAs<AInfoBubbleButton>(),
                                                    &AInfoBubbleButton::OnBubbleVisibilityChanged);
}

void AInfoBubbleButton::TryShowBubble()
{
    // While the bubble is visible, further clicks do nothing.
    if (const auto current = CurrentBubble(); Engine::IsAlive(current.get()) && current->IsVisible())
        return;
    Engine::Ptr<IInfoBubbleDefinition> definition;
    if (!TryGetBubbleDefinition(definition) || definition == nullptr)
        return;
    const auto manager = Core::GlobalManager::AGame::Service<InfoBubbleManager>();
    if (!Engine::IsAlive(manager.get()))
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<AInfoBubbleButton>() + "No InfoBubbleManager to show the bubble");
        return;
    }
    const auto bubble = manager->ShowBubble(definition, BubbleRoot(), m_PreferredPlacement);
    if (bubble == nullptr)
        return;
    // Must run before the new bubble is stored, because it unsubscribes from whichever bubble
    // _currentBubble holds.
    Forget();
    _currentBubble = bubble;
    BubbleCreated.Dispatch(bubble);
    bubble->VisibilityChanged.AddListener(VisibilityListener());
}

void AInfoBubbleButton::TryHideBubble()
{
    if (const auto current = CurrentBubble(); Engine::IsAlive(current.get()) && current->IsVisible())
        current->HideBubble();
}

void AInfoBubbleButton::OnBubbleVisibilityChanged(bool visible)
{
    if (!visible)
        Forget();
}

void AInfoBubbleButton::Forget()
{
    if (const auto current = _currentBubble.lock(); current != nullptr)
        current->VisibilityChanged.RemoveListener(VisibilityListener());
    _currentBubble.reset();
}

void AInfoBubbleButton::OnDestroy()
{
    Forget();
    Engine::MonoBehaviour::OnDestroy();
}

} // namespace Vesk::InfoBubbles
