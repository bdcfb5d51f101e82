/*
 * Ties the loaded level scene to the level manager for as long as the handler is enabled. Enabling
 * opens a cancellation source and then registers; disabling cancels the source and then withdraws,
 * so waits under the token end with the scene.
 */
#include "gameplay/level/LevelSceneHandler.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelPools.h"
#include "gameplay/levelstates/LevelStateController.h"
#include "gameplay/levelviews/WaveProgressDisplay.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "meta/api/ITutorialHandGuideController.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/multiviews/MultiViewMasterController.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

Engine::CancellationToken LevelSceneHandler::LevelToken() const
{
    // While disabled this is a default token tied to no source, so a routine must take its token
    // while the handler is enabled.
    return _levelCancellation ? _levelCancellation->Token() : Engine::CancellationToken();
}

void LevelSceneHandler::OnEnable()
{
    // Comes before the registration, so that whoever gets the handler from the manager finds a
    // token with a source.
    _levelCancellation.emplace();
    if (Engine::Ptr<LevelManager> manager; AGame::TryGetService(manager))
        manager->SetSceneHandler(SharedAs<LevelSceneHandler>());
}

void LevelSceneHandler::OnDisable()
{
    if (_levelCancellation)
    {
        _levelCancellation->Cancel();
        _levelCancellation.reset();
    }
    // If another handler has registered meanwhile, it keeps its place.
    if (Engine::Ptr<LevelManager> manager; AGame::TryGetService(manager) && manager->LevelSceneHandler().get() == this)
        manager->SetSceneHandler(nullptr);
}

void LevelSceneHandler::OnDestroy()
{
    m_LevelController = nullptr;
    m_GridController = nullptr;
    m_GearFactory = nullptr;
    m_ViewController = nullptr;
    m_LevelStateController = nullptr;
    m_GearShopController = nullptr;
    m_WaveProgressDisplay = nullptr;
    m_MainCanvasGroup = nullptr;
    m_LevelPoolController = nullptr;
    m_UnitSpawnerController = nullptr;
    m_ProjectileSpawnerController = nullptr;
    m_TutorialHandGuide = nullptr;
}

} // namespace Cogfront
