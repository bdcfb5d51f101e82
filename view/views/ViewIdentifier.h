#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"

namespace Vesk::View
{

/// An authored identifier of one view: the view behaviour that references it reports its showing and hiding here,
/// so that code outside the view (tutorials, requirements) can follow it by the asset alone.
class ViewIdentifier : public Engine::ScriptableObject
{
public:
    /// Whether the identified view is shown.
    bool IsVisible() const { return _isVisible; }
    /// Dispatched when the identified view is shown.
    Engine::Signal<>& ShowSignal() { return _showSignal; }
    /// Dispatched when the identified view is hidden.
    Engine::Signal<>& HideSignal() { return _hideSignal; }
    /// Dispatched with the new state when the identified view shows or hides.
    Engine::Signal<bool>& VisibilityChangedSignal() { return _visibilityChangedSignal; }

    /// Reports the view's state (the view behaviour calls it); nothing when it is unchanged.
    void SetVisible(bool visible);

private:
    bool _isVisible = false;
    Engine::Signal<> _showSignal;
    Engine::Signal<> _hideSignal;
    Engine::Signal<bool> _visibilityChangedSignal;
};

} // namespace Vesk::View
