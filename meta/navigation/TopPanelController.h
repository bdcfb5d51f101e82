#pragma once

#include "platform/object/Object.h"
#include "view/views/ParentViewBehaviour.h"

namespace Engine
{
class GameObject;
} // namespace Engine

namespace Cogfront::Entities::View::TopPanel::Scripts
{

/// The panel over the menus that holds the currency entries: hidden from its first update until shown.
class TopPanelController : public Vesk::View::ParentViewBehaviour
{
public:
    /// The panel's root object.
    Engine::Weak<Engine::GameObject> m_Root;

    /// Activates or deactivates the root.
    void SetVisibility(bool state);

protected:
    /// Links its views again (the currency entries may have been added since it was created), then hides the root.
    void Start() override;
};

} // namespace Cogfront::Entities::View::TopPanel::Scripts
