/*
 * Passes the manager's current world to a WorldDisplay on showing and again on each change signal,
 * until hidden or destroyed.
 */
#include "gameplay/worlds/views/CurrentWorldDefinitionDisplay.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "gameplay/worlds/WorldManager.h"
#include "gameplay/worlds/views/WorldDisplay.h"

namespace Cogfront
{

void CurrentWorldDefinitionDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    // The manager is held weakly; once it is gone, the next showing looks the service up again.
    Engine::Ptr<WorldManager> manager = _worldManager.lock();
    if (!manager)
    {
        manager = Vesk::Core::GlobalManager::AGame::Service<WorldManager>();
        if (!manager)
        {
            VDEBUG_LOG_ERROR("WorldManager not found!");
            // Nothing is followed after this, but a later showing tries again.
            return;
        }
        _worldManager = manager;
    }
    Refresh();
    manager->OnWorldsChanged().AddListener(
        Engine::Signal<>::Callback::Bind(this, &CurrentWorldDefinitionDisplay::Refresh));
}

void CurrentWorldDefinitionDisplay::OnHide()
{
    StopListening();
    AViewBehaviour::OnHide();
}

void CurrentWorldDefinitionDisplay::OnDestroy()
{
    // Destruction also drops the listener, which is bound to this object and must not outlive it.
    StopListening();
    AViewBehaviour::OnDestroy();
}

void CurrentWorldDefinitionDisplay::Refresh()
{
    const Engine::Ptr<WorldManager> manager = _worldManager.lock();
    // Without a manager or a living display the card keeps what it last showed.
    if (manager && Engine::IsAlive(m_WorldDisplay))
        m_WorldDisplay->SetWorld(manager->GetCurrentWorld());
}

void CurrentWorldDefinitionDisplay::StopListening()
{
    if (const Engine::Ptr<WorldManager> manager = _worldManager.lock())
        manager->OnWorldsChanged().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &CurrentWorldDefinitionDisplay::Refresh));
}

} // namespace Cogfront
