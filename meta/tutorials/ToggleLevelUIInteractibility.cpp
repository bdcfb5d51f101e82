/*
 * Finds the main UI's canvas group through the level manager and its scene handler, then applies
 * one authored flag to it.
 */
#include "meta/tutorials/ToggleLevelUIInteractibility.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/ui/CanvasGroup.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

void ToggleLevelUIInteractibility::Execute()
{
    Engine::Ptr<LevelManager> levels;
    if (!Vesk::Core::GlobalManager::AGame::TryGetService(levels) || !Engine::IsAlive(levels->LevelSceneHandler()))
        return;
    const Engine::Ptr<Engine::CanvasGroup>& group = levels->LevelSceneHandler()->MainUICanvasGroup();
    if (!Engine::IsAlive(group))
        return;
    // Both switches take the same value, so the group never ends up here with one on and the other
    // off: with true it reacts and catches raycasts, with false it does neither.
    group->SetInteractable(m_EnableInteractibility);
    group->SetBlocksRaycasts(m_EnableInteractibility);
}

void ToggleLevelUIInteractibility::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialAction::ReadFields(fields, context);
    context.Read(fields, "_EnableInteractibility", m_EnableInteractibility);
}

} // namespace Cogfront::Entities::Tutorial::Scripts
