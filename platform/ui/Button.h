#pragma once

#include "platform/signals/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine
{

/// A push button. Headless there is no pointer: `Press` stands for a click.
class Button final : public Selectable
{
public:
    /// Dispatched at each click.
    Signal<>& onClick() { return _onClick; }

    /// A click: dispatches `onClick` when the button is active, enabled and interactable; ignored otherwise.
    void Press();

private:
    Signal<> _onClick;
};

} // namespace Engine
