#pragma once

#include "core/loader/ALoadableServiceManager.h"
#include "platform/signals/Signal.h"
#include "utils/platforms/IWebGLInitializer.h"

namespace Vesk::Rewards
{
class ClaimResultContext;
} // namespace Vesk::Rewards

namespace Vesk::Rewards::Interface
{
class IRewardInstance;
} // namespace Vesk::Rewards::Interface

namespace Vesk::Tutorials
{
class TutorialFlag;
} // namespace Vesk::Tutorials

namespace Cogfront::Entities::WebGL
{

/// The browser build's platform glue. On this build it loads at once and every operation does nothing; it never
/// subscribes to the tutorial or reward signals, and takes its handlers off them when destroyed.
class WebGLManager : public Vesk::Loader::ALoadableServiceManager<Vesk::Utils::IWebGLInitializer>,
                     public Vesk::Utils::IWebGLInitializer
{
public:
    void TriggerHappyTime() {}
    void GameplayStart() {}
    void GameplayStop() {}
    void OnGameResumed() {}
    void OnGamePaused() {}
    void SyncSaveData() {}
    void OnTutorialCompleted(Engine::Ptr<Vesk::Tutorials::TutorialFlag> tutorialFlag);
    void OnRewardClaimed(Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> rewardInstance, bool result,
                         Engine::Ptr<Vesk::Rewards::ClaimResultContext> claimResultContext);

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    void OnDestroy() override;

private:
    Engine::Signal<Engine::Ptr<Vesk::Tutorials::TutorialFlag>>::Callback _onTutorialCompleted;
    Engine::Signal<Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>, bool,
                   Engine::Ptr<Vesk::Rewards::ClaimResultContext>>::Callback _onRewardClaimed;
};

} // namespace Cogfront::Entities::WebGL
