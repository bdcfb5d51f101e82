#pragma once

#include "platform/signals/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine
{

/// A push button: a click of the primary pointer on it (see EventSystem), or `Press` from code, dispatches
/// `onClick` while it is active, enabled and interactable (canvas groups included).
class Button : public Selectable, public IPointerClickHandler
{
public:
    /// The event a click dispatches.
    using ButtonClickedEvent = Signal<>;

    /// Dispatched at each click.
    ButtonClickedEvent& onClick() { return _onClick; }

    /// A click from code: dispatches `onClick` when the button can be used; ignored otherwise.
    void Press();
    /// A pointer click: `Press` for the primary button; other buttons are ignored.
    void OnPointerClick(PointerEventData& eventData) override;

private:
    ButtonClickedEvent _onClick;
};

} // namespace Engine
