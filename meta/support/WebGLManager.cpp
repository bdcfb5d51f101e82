/*
 * Provides a loadable service whose load step completes at once and whose tutorial and reward
 * handlers discard their arguments. The one method with an effect is OnDestroy, which takes both
 * handlers off their signals before the base is destroyed.
 */
#include "meta/support/WebGLManager.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/claiming/GlobalRewardClaimer.h"
#include "liveops/tutorials/ITutorialsManager.h"

namespace Cogfront::Entities::WebGL
{

Engine::Task<> WebGLManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    co_return;
}

void WebGLManager::OnTutorialCompleted(Engine::Ptr<Vesk::Tutorials::TutorialFlag> tutorialFlag)
{
    static_cast<void>(tutorialFlag);
}

void WebGLManager::OnRewardClaimed(Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> rewardInstance, bool result,
                                   Engine::Ptr<Vesk::Rewards::ClaimResultContext> claimResultContext)
{
    static_cast<void>(rewardInstance);
    static_cast<void>(result);
    static_cast<void>(claimResultContext);
}

void WebGLManager::OnDestroy()
{
    using Vesk::Core::GlobalManager::AGame;
    // Either service may no longer be registered at this point, so each is looked up and skipped
    // when not found.
    if (Engine::Ptr<Vesk::Tutorials::ITutorialsManager> tutorials; AGame::TryGetService(tutorials))
        tutorials->TutorialCompleted().RemoveListener(_onTutorialCompleted);
    if (Engine::Ptr<Vesk::Rewards::Interface::IGlobalRewardClaimer> claimer; AGame::TryGetService(claimer))
        if (const auto global = std::dynamic_pointer_cast<GlobalRewardClaimer>(claimer))
            global->RewardClaimedSignal().RemoveListener(_onRewardClaimed);
    ALoadableServiceManager::OnDestroy();
}

} // namespace Cogfront::Entities::WebGL
