/*
 * Adds two authored sounds to a window: ReadFields takes their names after the base's fields, and
 * the opening and closing hooks each run the base's step first and then hand their name to
 * SoundManager.
 */
#include "gameplay/claimwindow/WindowControllerExtended.h"

#include "core/globalmanager/AGame.h"
#include "meta/api/SoundManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/audio/SoundEffectPlayer.h"

namespace Cogfront
{

void WindowControllerExtended::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    BaseWindowController::ReadFields(fields, context);
    context.Read(fields, "OpeningSound", OpeningSound);
    context.Read(fields, "ClosingSound", ClosingSound);
}

void WindowControllerExtended::OnWindowOpening()
{
    BaseWindowController::OnWindowOpening();
    PlaySound(OpeningSound);
}

void WindowControllerExtended::OnWindowClosing()
{
    BaseWindowController::OnWindowClosing();
    PlaySound(ClosingSound);
}

// Static because it needs nothing of the window but the name.
void WindowControllerExtended::PlaySound(const std::string& soundName) { SoundManager::PlayEffect(soundName); }

} // namespace Cogfront
