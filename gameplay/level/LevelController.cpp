/*
 * Prepares the scene for a run in a fixed order: world display, grid and its gears, then the
 * player's base and its lives display. Scene parts are optional here. A missing grid skips only
 * the grid work, while a missing player ends the setup, because the lives display is initialized
 * from the player.
 */
#include "gameplay/level/LevelController.h"

#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/LevelGridConfig.h"
#include "gameplay/grid/PredefinedGearPlacement.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/playerbase/PlayerController.h"
#include "gameplay/worlds/MissionConfig.h"
#include "gameplay/worlds/views/WorldDisplay.h"

namespace Cogfront
{

void LevelController::StartLevel(const Engine::Ptr<LevelInstance>& levelInstance)
{
    if (Engine::IsAlive(m_WorldDisplay))
        m_WorldDisplay->SetWorld(levelInstance->World());
    const Engine::Ptr<Cogfront::LevelSceneHandler> handler = m_LevelSceneHandler;
    if (const Engine::Ptr<GridController> grid = Engine::IsAlive(handler) ? handler->GridController() : nullptr;
        Engine::IsAlive(grid))
    {
        grid->Initialize();
        const Engine::Ptr<MissionConfig> mission = levelInstance->Mission();
        // The factory and the grid configuration are needed only to place gears. Without either
        // one, the grid stays initialized and its source gears are still enabled below.
        if (const Engine::Ptr<GearFactory> factory = handler->GearFactory();
            Engine::IsAlive(factory) && mission != nullptr && mission->GridConfig() != nullptr)
            PredefinedGearPlacement::PlacePredefinedGears(*grid, *factory, *mission->GridConfig());
        PredefinedGearPlacement::EnableSourceGears(*grid);
    }
    if (!Engine::IsAlive(m_PlayerController))
        return;
    m_PlayerController->Initialize();
    if (Engine::IsAlive(m_PlayerLivesDisplay))
        m_PlayerLivesDisplay->Initialize(m_PlayerController);
}

} // namespace Cogfront
