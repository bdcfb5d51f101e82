/*
 * Waits for the world manager service and pairs the cheat hooks with its arrival and this
 * component's destruction.
 */
#include "gameplay/worlds/devtools/WorldManagerCheats.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/worlds/WorldManager.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void WorldManagerCheats::Awake()
{
    ADeveloperTool::Awake();
    // The base Awake may already have removed this tool, in which case it must not subscribe.
    if (IsRemoved())
        return;
    AGame::OnServiceWeak<WorldManager>(AGame::ServiceCallback<WorldManager>::BindWeak(
        SharedAs<WorldManagerCheats>(), &WorldManagerCheats::OnWorldManagerRegistered));
}

void WorldManagerCheats::OnDestroy()
{
    AGame::CancelOnServiceWeak<WorldManager>(
        AGame::ServiceCallback<WorldManager>::Bind(this, &WorldManagerCheats::OnWorldManagerRegistered));
    // The manager may never have arrived, so the hooks are undone only if they ran.
    if (_registered)
        UnregisterCheats();
    _registered = false;
    ADeveloperTool::OnDestroy();
}

void WorldManagerCheats::OnWorldManagerRegistered(Engine::Ptr<WorldManager> /*manager*/)
{
    RegisterCheats();
    _registered = true;
}

} // namespace Cogfront
