#include "gameplay/level/LevelController.h"

#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/LevelGridConfig.h"
#include "gameplay/grid/PredefinedGearPlacement.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/views/WorldDisplay.h"

namespace Cogfront
{

void LevelController::StartLevel(const Engine::Ptr<LevelInstance>& levelInstance)
{
    if (Engine::IsAlive(m_WorldDisplay))
        m_WorldDisplay->SetWorld(levelInstance->World());
    const Engine::Ptr<Cogfront::LevelSceneHandler> handler = m_LevelSceneHandler;
    const Engine::Ptr<GridController> grid = Engine::IsAlive(handler) ? handler->GridController() : nullptr;
    if (!Engine::IsAlive(grid))
        return;
    grid->Initialize();
    const Engine::Ptr<MissionConfig> mission = levelInstance->Mission();
    if (const Engine::Ptr<GearFactory> factory = handler->GearFactory();
        Engine::IsAlive(factory) && mission != nullptr && mission->GridConfig() != nullptr)
        PredefinedGearPlacement::PlacePredefinedGears(*grid, *factory, *mission->GridConfig());
    PredefinedGearPlacement::EnableSourceGears(*grid);
}

} // namespace Cogfront
