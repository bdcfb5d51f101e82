#pragma once

#include "backend/authentication/MigrationWindowController.h"
#include "platform/object/Object.h"
#include "platform/tasks/Task.h"

namespace Cogfront::Entities::Authentication::View
{

/// The game's account-resolution window: loading the saved data signs in with the platform account; on success
/// the cloud-save metadata is cleared and the game soft-reboots, so that its start-up resumes that account and
/// takes its cloud copy; on failure the player is signed in again with the stored session. The window stays open.
class QelMigrationWindowController : public Vesk::GameServices::Authentication::MigrationWindowController
{
protected:
    void OnLoadSavedDataButtonClicked() override;

private:
    static Engine::Task<> LoadSavedData();
};

} // namespace Cogfront::Entities::Authentication::View
