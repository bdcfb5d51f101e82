/*
 * Hands the authored pause flag to the level manager when the action runs.
 */
#include "meta/tutorials/TogglePauseGameAction.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/level/LevelManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

void TogglePauseGameAction::Execute()
{
    // The flag is passed on as it stands and not flipped here, so two runs send the same value.
    if (Engine::Ptr<LevelManager> levels; Vesk::Core::GlobalManager::AGame::TryGetService(levels))
        levels->TogglePause(m_Pause);
}

void TogglePauseGameAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialAction::ReadFields(fields, context);
    context.Read(fields, "_Pause", m_Pause);
}

} // namespace Cogfront::Entities::Tutorial::Scripts
