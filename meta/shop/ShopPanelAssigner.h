#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Cogfront
{

class ShopPanelController;

/// Places the one shop panel into a host's root: the panel registered with the view extensions, once known.
class ShopPanelAssigner final
{
public:
    /// Takes the registered panel when none is known yet, then moves it under the root; without a panel (none
    /// registered yet) nothing moves.
    void Assign();
    /// Moves the panel back to its default parent.
    void Release() const;

    /// The panel it placed; none until one is known.
    Engine::Ptr<::Cogfront::ShopPanelController> ShopPanelController() const { return _shopPanelController.lock(); }

    /// Where the panel is placed.
    Engine::Weak<Engine::RectTransform> m_ShopPanelRoot;

private:
    Engine::Weak<::Cogfront::ShopPanelController> _shopPanelController;
};

} // namespace Cogfront
