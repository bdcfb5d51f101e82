/*
 * Looks up the current world through the world manager and tests its world and mission indices
 * against 0; a missing manager or world ends the chain as false.
 */
#include "meta/loader/IsFirstMissionCondition.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"

namespace Cogfront::Entities::Global::Scripts
{

bool IsFirstMissionCondition::GetValue()
{
    const auto worlds = Vesk::Core::GlobalManager::AGame::Service<WorldManager>();
    const Engine::Ptr<WorldInstance> world = worlds != nullptr ? worlds->GetCurrentWorld() : nullptr;
    return world != nullptr && world->WorldIndex() == 0 && world->CurrentMissionIndex() == 0;
}

} // namespace Cogfront::Entities::Global::Scripts
