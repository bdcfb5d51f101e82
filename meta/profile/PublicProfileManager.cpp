/*
 * Exposes the player's name from the authentication service and, while loading, gives a player who
 * has not changed the name the fallback one. LoadRoutine fetches the service that the accessors
 * rely on; until then both names are empty.
 */
#include "meta/profile/PublicProfileManager.h"

#include <utility>

#include "backend/authentication/AuthenticationManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"

namespace Cogfront::Entities::Profile
{

std::string PublicProfileManager::PlayerName() const { return _authManager ? _authManager->PlayerName() : ""; }

std::string PublicProfileManager::FallBackUserName() const
{
    return _authManager ? _authManager->FallBackUserName() : "";
}

Engine::Signal<std::string>& PublicProfileManager::NameChangedSignal()
{
    // Returns a reference, so there is no empty value to fall back on as with the names; it throws
    // instead.
    if (!_authManager)
        throw Engine::InvalidOperationException("The public profile is not loaded");
    return _authManager->NameChangedSignal();
}

Engine::Task<> PublicProfileManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    // Holds the object alive while the coroutine is suspended in the rename.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    _authManager =
        Vesk::Core::GlobalManager::AGame::Service<Vesk::GameServices::Authentication::AuthenticationManager>();
    if (!_authManager)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<PublicProfileManager>() +
                         "No authentication service: the player's name is left as it is");
        // Ends normally, so a missing service does not fail the load.
        co_return;
    }
    // A name the player has already changed is never overwritten.
    if (_authManager->HasChangedName())
        co_return;
    co_await _authManager->ChangePlayerName(_authManager->FallBackUserName());
}

void PublicProfileManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // Declares the service that LoadRoutine fetches.
    dependencies.insert(typeid(Vesk::GameServices::Authentication::AuthenticationManager));
}

} // namespace Cogfront::Entities::Profile
