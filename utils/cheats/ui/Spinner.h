#pragma once

#include "platform/signals/Signal.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Vesk::Debugging::Cheats::UI
{

/// Turns horizontal drags into steps: every `DragThreshold` pixels to the right raise `OnSpinIncrement`, to the left
/// `OnSpinDecrement`. Nothing happens while it cannot be used.
class Spinner : public Engine::Selectable, public Engine::IBeginDragHandler, public Engine::IDragHandler
{
public:
    /// Raised once per step to the right (editor-set "_OnSpinIncrement").
    Engine::Signal<>& OnSpinIncrement() { return m_OnSpinIncrement; }
    /// Raised once per step to the left (editor-set "_OnSpinDecrement").
    Engine::Signal<>& OnSpinDecrement() { return m_OnSpinDecrement; }
    /// Pixels of drag per step (editor-set, default 20).
    float DragThreshold() const { return m_DragThreshold; }
    /// Sets `DragThreshold`.
    void SetDragThreshold(float value) { m_DragThreshold = value; }

    /// Starts counting the drag from 0.
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    /// Adds the horizontal movement and raises the whole steps it makes.
    void OnDrag(Engine::PointerEventData& eventData) override;

private:
    float _dragDelta = 0.0f;
    Engine::Signal<> m_OnSpinIncrement;
    Engine::Signal<> m_OnSpinDecrement;
    float m_DragThreshold = 20.0f;
};

} // namespace Vesk::Debugging::Cheats::UI
