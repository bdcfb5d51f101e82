#pragma once

#include "platform/object/Object.h"
#include "view/views/AViewBehaviour.h"

namespace Cogfront
{

class WorldDisplay;
class WorldManager;

/// Shows the current world while the view is shown, again whenever the worlds change.
class CurrentWorldDefinitionDisplay : public Vesk::View::AViewBehaviour
{
public:
    /// The display the current world goes to; null for none.
    void SetWorldDisplay(Engine::Ptr<Cogfront::WorldDisplay> display) { m_WorldDisplay = std::move(display); }

protected:
    /// Takes the world manager once (logs "WorldManager not found!" without one), shows the current world and
    /// follows the changes.
    void OnShow() override;
    /// Stops following the changes.
    void OnHide() override;
    void OnDestroy() override;

private:
    void Refresh();
    void StopListening();

    Engine::Ptr<Cogfront::WorldDisplay> m_WorldDisplay;
    Engine::Weak<WorldManager> _worldManager;
};

} // namespace Cogfront
