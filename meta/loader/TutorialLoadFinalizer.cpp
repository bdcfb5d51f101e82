/*
 * Starts a mission through the level manager, then inspects the resulting level to decide whether
 * the tutorial belongs on it. The step list comes from asset fields or the setter and is used only
 * on that branch.
 */
#include "meta/loader/TutorialLoadFinalizer.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/worlds/WorldInstance.h"
#include "liveops/tutorials/ITutorialsManager.h"
#include "meta/tutorials/TutorialStepList.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Global::Scripts
{

using Vesk::Core::GlobalManager::AGame;

Engine::Task<bool> TutorialLoadFinalizer::TryFinalizeLoad()
{
    // Keeps the finalizer and its step list alive while the mission start is awaited.
    Engine::Ptr<TutorialLoadFinalizer> self = SharedAs<TutorialLoadFinalizer>();
    const Engine::Ptr<LevelManager> levels = AGame::Service<LevelManager>();
    if (levels == nullptr)
    {
        VDEBUG_LOG_ERROR("[TutorialLoadFinalizer] No level manager: no mission starts");
        co_return false;
    }
    Engine::Task<> start = levels->StartMissionAsync();
    co_await start;
    // Read after the await, so the check sees the level that the start left behind. A missing
    // level or world answers false, as does mission index 1 in world 0.
    const Engine::Ptr<LevelInstance>& level = levels->CurrentLevelInstance();
    if (level == nullptr || level->World() == nullptr || level->World()->WorldIndex() != 0 ||
        level->MissionIndex() != 0)
        co_return false;
    if (const auto tutorials = AGame::Service<Vesk::Tutorials::ITutorialsManager>())
        static_cast<void>(tutorials->TryStartTutorial(m_TutorialStepList, nullptr));
    else
        VDEBUG_LOG_ERROR("[TutorialLoadFinalizer] No tutorials service: the first mission runs without its tutorial");
    co_return true;
}

void TutorialLoadFinalizer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_TutorialStepList", m_TutorialStepList);
}

} // namespace Cogfront::Entities::Global::Scripts
