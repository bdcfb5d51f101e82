#include "gameplay/level/LevelController.h"

#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/worlds/views/WorldDisplay.h"

namespace Cogfront
{

void LevelController::StartLevel(const Engine::Ptr<LevelInstance>& levelInstance)
{
    if (Engine::IsAlive(m_WorldDisplay))
        m_WorldDisplay->SetWorld(levelInstance->World());
}

} // namespace Cogfront
