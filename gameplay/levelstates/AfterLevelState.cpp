/*
 * Ends a level: entering the state starts one routine that plays the win or lose animation, works
 * out the reward, claims it silently, opens the result window and then closes the mission. The
 * claim comes before the window, so the grant does not depend on the window opening; the visual
 * part of the claim follows when the window closes. Leaving the state cancels the routine through
 * its token. A missing service or asset skips its own step, and the routine goes on.
 */
#include "gameplay/levelstates/AfterLevelState.h"

#include <functional>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/worlds/AfterLevelRewardsConfig.h"
#include "gameplay/worlds/WorldInstance.h"
#include "gameplay/worlds/WorldManager.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tween/Tween.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"
#include "rewards/core/ClaimResultContext.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "ui/tweens/TweenAnimationController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowDetail.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Rewards::ClaimResultContext;
using Vesk::Rewards::Interface::IGlobalRewardClaimer;
using Vesk::Rewards::Interface::IRewardInstance;
using Vesk::View::WindowDetail;

AfterLevelState::AfterLevelState() = default;
AfterLevelState::~AfterLevelState() = default;

void AfterLevelState::SetAnimations(Engine::Ptr<Vesk::Tweens::TweenAnimationController> win,
                                    Engine::Ptr<Vesk::Tweens::TweenAnimationController> lose)
{
    m_WinAnimation = std::move(win);
    m_LoseAnimation = std::move(lose);
}

void AfterLevelState::InitializeState()
{
    if (Engine::Ptr<Vesk::View::WindowManager> windows; AGame::TryGetService(windows))
        _windowManager = windows;
    if (Engine::Ptr<IGlobalRewardClaimer> claimer; AGame::TryGetService(claimer))
        _claimer = claimer;
}

void AfterLevelState::OnEnter()
{
    ALevelState::OnEnter();
    // The routine runs detached, so nobody awaits it; its token is the only hold the state keeps
    // on it, and OnExit uses that to stop it.
    AfterLevelRoutine(RenewCancellation()).Forget();
}

void AfterLevelState::OnExit()
{
    ALevelState::OnExit();
    CancelRoutines();
}

Engine::Task<> AfterLevelState::AfterLevelRoutine(Engine::CancellationToken token)
{
    // Holds a strong reference across the waits, because the routine reads members after it
    // resumes. The level is copied for the same reason: Terminate clears the member.
    const Engine::Ptr<AfterLevelState> self = SharedAs<AfterLevelState>();
    const Engine::Ptr<Cogfront::LevelInstance> level = LevelInstance();
    if (level == nullptr)
        co_return;
    // Only Failure counts as lost; any other result gets the win animation and the full reward.
    const bool lost = level->Result() == RunResultType::Failure;
    if (const auto animation = lost ? m_LoseAnimation : m_WinAnimation; Engine::IsAlive(animation))
    {
        const Engine::Ptr<Engine::Tween> tween = animation->Play();
        if (tween != nullptr)
        {
            // Named first: GCC releases a capturing lambda temporary inside co_await twice.
            const std::function<bool()> animationDone = [tween] { return !tween->IsActive() || tween->IsComplete(); };
            co_await Engine::Tasks::WaitUntil(animationDone, token);
        }
    }

    // A level without a world is treated as belonging to world 0.
    const int32_t worldIndex = level->World() != nullptr ? level->World()->WorldIndex() : 0;
    Engine::Ptr<IRewardInstance> reward;
    if (Engine::Ptr<WorldManager> worlds; AGame::TryGetService(worlds) && worlds->AfterLevelRewardsConfig() != nullptr)
        reward = worlds->AfterLevelRewardsConfig()->GetAfterLevelRewardInstance(
            worlds->GetTotalMissionIndex(worldIndex, level->MissionIndex()));
    // Done before the claim, so the grant and the window both work with the reduced reward: 100 of
    // a currency becomes 50 after a loss.
    if (reward != nullptr && lost)
        Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::MultiplyCurrencies(reward, 0.5f, true);

    // The window's close outlives this state (the mission's close unloads it): it keeps what it needs itself.
    const Engine::Ptr<IGlobalRewardClaimer> claimer = _claimer.lock();
    // Stays null unless the claim fills it in; the window context and the closing handler below
    // both read null as nothing granted.
    Engine::Ptr<ClaimResultContext> rewardResult;
    if (claimer != nullptr && reward != nullptr)
        claimer->TryClaimSilently(reward, rewardResult, true);
    else
        VDEBUG_LOG_ERROR(LogHeader::For<AfterLevelState>() + "No reward or no reward claimer: nothing is granted");
    AfterLevelWindowContext context{level->Result(), reward, worldIndex, rewardResult != nullptr};

    const auto windows = _windowManager.lock();
    const Engine::Ptr<WindowDetail> window =
        Engine::IsAlive(windows) ? windows->OpenWindowOnRoot(m_AfterLevelWindow, context) : nullptr;
    if (window == nullptr)
        VDEBUG_LOG_ERROR(LogHeader::For<AfterLevelState>() +
                         "The after-level window could not be opened: the mission is closed without it");
    else
    {
        // Held weakly, so the window's handler does not keep the claimer alive; if it is gone by
        // the time the window closes, the visual claim is skipped and logged.
        const Engine::Weak<IGlobalRewardClaimer> weakClaimer = claimer;
        window->OnClosing().AddOnce(Engine::Signal<Engine::Ptr<WindowDetail>, Vesk::View::WindowReturnData>::Callback(
            [weakClaimer, rewardResult](Engine::Ptr<WindowDetail>, Vesk::View::WindowReturnData) {
                const auto owner = weakClaimer.lock();
                if (rewardResult == nullptr || owner == nullptr)
                {
                    VDEBUG_LOG_ERROR(LogHeader::For<AfterLevelState>() +
                                     "The reward was not granted: there is no claim to show");
                    return;
                }
                owner->PerformVisualClaim(rewardResult, {});
            }));
        // Waits only until the window has finished opening, not until the player closes it. A
        // window already past Opening needs no wait.
        if (window->CurrentState() == WindowDetail::State::Opening)
        {
            const std::function<bool()> opened = [window] {
                return window->CurrentState() != WindowDetail::State::Opening;
            };
            co_await Engine::Tasks::WaitUntil(opened, token);
        }
    }
    // Also reached when no window opened, so a failed window does not leave the player stuck in
    // the finished mission.
    if (Engine::Ptr<LevelManager> levels; AGame::TryGetService(levels))
        levels->CloseMission(false, false, reward);
}

} // namespace Cogfront
