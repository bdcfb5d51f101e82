#include "meta/authentication/QelMigrationWindowController.h"

#include "backend/authentication/AuthenticationManager.h"
#include "backend/cloudsave/ICloudSaveData.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/reboot/GameRebootUtility.h"
#include "meta/navigation/ViewExtensions.h"

namespace Cogfront::Entities::Authentication::View
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
using Vesk::GameServices::Authentication::AuthenticationManager;
} // namespace

void QelMigrationWindowController::OnLoadSavedDataButtonClicked() { LoadSavedData().Forget(); }

Engine::Task<> QelMigrationWindowController::LoadSavedData()
{
    const auto manager = AGame::Service<AuthenticationManager>();
    const auto cloudSave = AGame::Service<Vesk::GameServices::CloudSave::ICloudSaveData>();
    if (!manager || !cloudSave)
        co_return;
    const auto overlay = AGame::Service<Cogfront::Entities::View::Window::Scripts::ViewExtensions>();
    if (overlay)
        overlay->ShowLoadingOverlay();
    manager->AnonymousSignOut();
    const Vesk::GameServices::Common::GSResponse response =
        co_await manager->SignInPlatform(Engine::GameServices::SignInOptions{});
    if (overlay)
        overlay->HideLoadingOverlay();
    if (!response.Sucessfull())
    {
        VDEBUG_LOG_ERROR("SignIn to platform failed");
        // The running game needs a player: the stored session of the account it was playing is resumed.
        const Vesk::GameServices::Common::GSResponse resumed =
            co_await manager->AnonymousSignIn(Engine::GameServices::SignInOptions{false});
        static_cast<void>(resumed);
        co_return;
    }
    if (!manager->IsLinkedToPlatform())
    {
        VDEBUG_LOG_ERROR("Couldn't load old data");
        co_return;
    }
    manager->AnonymousSignOut();
    // Nothing of the other account is loaded yet: the start-up signs it in again and its merge takes its cloud copy.
    cloudSave->InvalidateData();
    Vesk::Core::GlobalManager::Reboot::GameRebootUtility::Reboot();
}

} // namespace Cogfront::Entities::Authentication::View
