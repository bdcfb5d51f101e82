#pragma once

#include <vector>

#include "platform/object/Any.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::View
{

class ScreenManager;

/// The root behaviour of a screen's scene: its view is hidden until the screen manager shows the screen, and hidden
/// again before the scene unloads. Overrides of the hooks call the base first.
class BaseScreenController : public ParentViewBehaviour
{
public:
    /// A controller whose view is hidden until the screen manager shows it.
    BaseScreenController() : ParentViewBehaviour(false) {}

protected:
    /// Runs with the change's parameters after the scene loaded, before the screen shows; empty here.
    virtual void PrepareScreen(const std::vector<Engine::Any>& parameters) { static_cast<void>(parameters); }
    /// The screen is being left (before it hides and its scene unloads); empty here.
    virtual void OnScreenClosing() {}

private:
    friend class ScreenManager;
};

} // namespace Vesk::View
