#pragma once

#include "platform/object/Any.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::View
{

class BaseWindowController;

/// A view behaviour inside a window that can close the window holding it.
class AWindowBehaviour : public AViewBehaviour
{
public:
    /// Closes the window that holds the behaviour (at once or with its animation) and hands `result` to whoever
    /// opened it; logged and nothing else when no window holds it.
    void CloseWindow(bool immediately, Engine::Any result = {});

    /// The window controller on its object or the nearest one above, or null.
    Engine::Ptr<BaseWindowController> WindowController() const;
};

} // namespace Vesk::View
