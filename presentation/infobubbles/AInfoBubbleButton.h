#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/ui/events/EventInterfaces.h"
#include "presentation/infobubbles/AInfoBubbleController.h"

namespace Vesk::InfoBubbles
{

/// A tap target that asks the bubble manager for a bubble pointing at it.
class AInfoBubbleButton : public Engine::MonoBehaviour, public Engine::IPointerClickHandler
{
public:
    /// What the bubble points at ("_BubbleRoot"; unset: this component's transform).
    Engine::Ptr<Engine::Transform> m_BubbleRoot;
    /// Where the bubble goes when it fits ("_PreferredPlacement").
    InfoBubblePlacement m_PreferredPlacement = InfoBubblePlacement::TopMiddle;

    /// Raised with each bubble this button opened.
    Engine::Signal<Engine::Ptr<AInfoBubbleController<>>> BubbleCreated;

    /// The target of the bubble.
    Engine::Ptr<Engine::Transform> BubbleRoot() const;
    /// The bubble it opened, while that is visible; else none.
    Engine::Ptr<AInfoBubbleController<>> CurrentBubble() const { return _currentBubble.lock(); }

    /// A tap shows the bubble.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    /// The bubble's definition; false when there is none to show.
    virtual bool TryGetBubbleDefinition(Engine::Ptr<IInfoBubbleDefinition>& definition) = 0;

    /// Shows a bubble unless its own is visible or it has no definition.
    void TryShowBubble();
    /// Hides its bubble when that is visible.
    void TryHideBubble();

protected:
    void OnDestroy() override;

private:
    void OnBubbleVisibilityChanged(bool visible);
    void Forget();
    Engine::Signal<bool>::Callback VisibilityListener();

    Engine::Weak<AInfoBubbleController<>> _currentBubble;
};

} // namespace Vesk::InfoBubbles
