/*
 * Puts the button's state preset into "Disabled" on waking, if a preset behaviour is set and
 * alive.
 */
#include "integrations/platform/PlayGamesSignInButton.h"

#include "platform/ui/Button.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"

namespace Vesk::SocialPlugins::PlayGames
{

void PlayGamesSignInButton::Awake()
{
    if (Engine::IsAlive(m_StatePresetBehaviour))
        m_StatePresetBehaviour->ApplyState("Disabled");
}

} // namespace Vesk::SocialPlugins::PlayGames
