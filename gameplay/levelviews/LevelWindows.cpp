/*
 * Drives two windows of a level. The pause window stops game time through the level manager while
 * it is open. The after-level window reads its context once, on opening, and turns it into the
 * victory state, the comparison text, a vibration and the reward. Scene references may be missing,
 * and the part that needs one is then skipped.
 */
#include "gameplay/levelviews/LevelWindows.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/smallparts/ISocialStatsProvider.h"
#include "gameplay/utils/vibration/Vibrator.h"
#include "platform/ui/Text.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void PauseWindowController::OnWindowOpening()
{
    WindowController<>::OnWindowOpening();
    if (Engine::Ptr<LevelManager> levels; AGame::TryGetService(levels))
        levels->TogglePause(true);
}

// Resumes only once the window has closed, so the game stays paused while it is closing.
void PauseWindowController::OnWindowClosed()
{
    WindowController<>::OnWindowClosed();
    if (Engine::Ptr<LevelManager> levels; AGame::TryGetService(levels))
        levels->TogglePause(false);
}

// Starts with a provider in place, so the opening code can use it without a null test.
AfterLevelWindowController::AfterLevelWindowController()
    : _socialStatsProvider(std::make_unique<FakeSocialStatsProvider>())
{
}

// Defined here, where ISocialStatsProvider is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
AfterLevelWindowController::~AfterLevelWindowController() = default;

void AfterLevelWindowController::SetSceneReferences(
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> victoryToggle,
    Engine::Ptr<Vesk::Rewards::Display::ARewardInstanceDisplayController> rewardDisplay,
    Engine::Ptr<Engine::Text> betterThanOtherPlayersText)
{
    m_VictoryToggle = std::move(victoryToggle);
    m_RewardDisplay = std::move(rewardDisplay);
    m_BetterThanOtherPlayersText = std::move(betterThanOtherPlayersText);
}

void AfterLevelWindowController::SetSocialStatsProvider(std::unique_ptr<ISocialStatsProvider> provider)
{
    // A null provider is ignored and the current one stays, which keeps the pointer valid.
    if (provider != nullptr)
        _socialStatsProvider = std::move(provider);
}

void AfterLevelWindowController::OnWindowOpening()
{
    WindowController<AfterLevelWindowContext>::OnWindowOpening();
    const AfterLevelWindowContext& context = Context();
    const bool won = context.ResultType == RunResultType::Success;
    if (Engine::IsAlive(m_VictoryToggle))
        m_VictoryToggle->SetState(won, false);
    if (won)
    {
        // The provider returns a fraction: 0.8734 is shown as 87.34%.
        if (Engine::IsAlive(m_BetterThanOtherPlayersText))
            m_BetterThanOtherPlayersText->SetText(fmt::format(
                "Better than {:.2f}% of other players!",
                100.0f * _socialStatsProvider->GetBetterThanPercentageOfPlayersForWorld(context.WorldIndex)));
        // One amplitude belongs to each duration, so both lists must keep the same length.
        std::vector<int32_t> amplitudes{255, 0, 255, 0, 255};
        Vibrator::AndroidVibrate({350, 150, 350, 150, 500}, &amplitudes, -1, true, false);
        Vibrator::IOSVibrate(IosNotificationFeedbackStyle::Error, false);
    }
    else
    {
        std::vector<int32_t> amplitudes{255, 0, 255};
        Vibrator::AndroidVibrate({250, 100, 300}, &amplitudes, -1, true, false);
        Vibrator::IOSVibrate(IosNotificationFeedbackStyle::Warning, false);
    }
    if (!Engine::IsAlive(m_RewardDisplay))
        return;
    // Cleared before the grant is tested, so a refused claim cannot leave an earlier reward on
    // show.
    m_RewardDisplay->CleanDisplay();
    // A refused claim granted nothing: no reward is shown as earned.
    if (context.RewardGranted)
        m_RewardDisplay->SetRewardInstance(context.Reward);
}

} // namespace Cogfront
