#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Vesk::CustomUI
{

/// An invisible rectangular hit area: a graphic that is fully transparent and adds no vertices, answering clicks of
/// the primary pointer like a button.
class RectButton : public Engine::Graphic, public Engine::IPointerClickHandler
{
public:
    /// The event a click dispatches.
    using ButtonClickedEvent = Engine::Button::ButtonClickedEvent;

    /// Dispatched at each click ("m_OnClick").
    ButtonClickedEvent& OnClick() { return m_OnClick; }
    /// True between `OnPointerDown` and `OnPointerUp` or `OnPointerExit`.
    bool IsDown() const { return _isDown; }

    /// A click from code: dispatches `OnClick` while the component is active and enabled.
    void Press();
    /// A pointer click: `Press` for the primary button.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    /// For callers that track presses themselves: marks the area as held.
    void OnPointerDown(Engine::PointerEventData& eventData);
    /// For callers that track presses themselves: the pointer left, the press no longer clicks.
    void OnPointerExit(Engine::PointerEventData& eventData);
    /// For callers that track presses themselves: a primary release of a held area clicks; the hold ends.
    void OnPointerUp(Engine::PointerEventData& eventData);

protected:
    void Awake() override;
    void Start() override;
    /// Adds nothing: the area is never drawn.
    void OnPopulateMesh(Engine::CanvasMeshBuilder& mesh) override;

private:
    ButtonClickedEvent m_OnClick;
    bool _isDown = false;
};

} // namespace Vesk::CustomUI
