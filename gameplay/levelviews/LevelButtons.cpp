/*
 * Connects two UI buttons to the level manager: one starts a mission, the other surrenders and
 * closes it. Each component binds a delegate in Awake, adds it to its button and removes the same
 * delegate in OnDestroy. The manager is looked up on each click, so a click without that service
 * does nothing.
 */
#include "gameplay/levelviews/LevelButtons.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "platform/ui/Button.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

void PlayCurrentLevelButton::Awake()
{
    _clicked = Engine::Delegate<void()>::Bind(this, &PlayCurrentLevelButton::OnClicked);
    if (Engine::IsAlive(m_PlayButton))
        m_PlayButton->onClick().AddListener(_clicked);
}

void PlayCurrentLevelButton::OnDestroy()
{
    // The button may have been destroyed before this component, in which case there is nothing
    // left to unsubscribe from.
    if (Engine::IsAlive(m_PlayButton))
        m_PlayButton->onClick().RemoveListener(_clicked);
}

void PlayCurrentLevelButton::OnClicked()
{
    if (Engine::Ptr<LevelManager> levels; AGame::TryGetService(levels))
        levels->StartMission();
}

void BackToMenuButton::Awake()
{
    _clicked = Engine::Delegate<void()>::Bind(this, &BackToMenuButton::OnClicked);
    if (Engine::IsAlive(m_Button))
        m_Button->onClick().AddListener(_clicked);
}

void BackToMenuButton::OnDestroy()
{
    if (Engine::IsAlive(m_Button))
        m_Button->onClick().RemoveListener(_clicked);
}

void BackToMenuButton::OnClicked()
{
    Engine::Ptr<LevelManager> levels;
    if (!AGame::TryGetService(levels))
        return;
    // The surrender is recorded before closing, so that the end event reports it as the result.
    // Without a running level the close request is still made.
    if (const auto level = levels->CurrentLevelInstance())
        level->SetSurrendered();
    levels->CloseMission(true, false, nullptr);
}

} // namespace Cogfront
