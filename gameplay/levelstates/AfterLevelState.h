#pragma once

#include <cstdint>

#include "gameplay/level/RunResultType.h"
#include "gameplay/levelstates/ALevelState.h"
#include "platform/tasks/Task.h"

namespace Vesk::Rewards::Interface
{
class IRewardInstance;
class IGlobalRewardClaimer;
} // namespace Vesk::Rewards::Interface

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Vesk::View
{
class WindowDefinition;
class WindowManager;
} // namespace Vesk::View

namespace Cogfront
{

/// What the after-level window shows: the run's result, its reward (granted or not) and the world.
struct AfterLevelWindowContext
{
    RunResultType ResultType = RunResultType::Undefined;
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> Reward;
    int32_t WorldIndex = 0;
    /// False when the claim refused the reward: the window shows none.
    bool RewardGranted = true;
};

/// The end of a level: the victory or defeat animation, the mission's reward (halved after a defeat) granted at
/// once, the after-level window opened on the root of the window stack and the mission closed once it has opened;
/// the earned currencies fly in when the window starts to close.
class AfterLevelState final : public ALevelState
{
public:
    AfterLevelState();
    ~AfterLevelState() override;

    LevelStateType StateType() const override { return LevelStateType::AfterLevel; }
    /// "_AfterLevelWindow".
    void SetAfterLevelWindow(Engine::Ptr<Vesk::View::WindowDefinition> window)
    {
        m_AfterLevelWindow = std::move(window);
    }
    /// "_WinAnimation" and "_LoseAnimation"; either may be none.
    void SetAnimations(Engine::Ptr<Vesk::Tweens::TweenAnimationController> win,
                       Engine::Ptr<Vesk::Tweens::TweenAnimationController> lose);

    void OnEnter() override;
    void OnExit() override;

protected:
    /// Takes the window manager and the global reward claimer.
    void InitializeState() override;

private:
    Engine::Task<> AfterLevelRoutine(Engine::CancellationToken token);

    Engine::Ptr<Vesk::View::WindowDefinition> m_AfterLevelWindow;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_WinAnimation;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_LoseAnimation;
    Engine::Weak<Vesk::View::WindowManager> _windowManager;
    Engine::Weak<Vesk::Rewards::Interface::IGlobalRewardClaimer> _claimer;
};

} // namespace Cogfront
