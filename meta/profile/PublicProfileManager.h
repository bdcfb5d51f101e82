#pragma once

#include <string>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::GameServices::Authentication
{
class AuthenticationManager;
} // namespace Vesk::GameServices::Authentication

namespace Cogfront::Entities::Profile
{

/// The player's public name at the backend: at start-up a player without one gets the fallback name.
class PublicProfileManager : public Vesk::Loader::ALoadableServiceManager<PublicProfileManager>
{
public:
    /// The authentication service's name, or empty without one.
    std::string PlayerName() const;
    /// The authentication service's fallback name, or empty without one.
    std::string FallBackUserName() const;
    /// The authentication service's name-changed signal; InvalidOperationException before the load took it.
    Engine::Signal<std::string>& NameChangedSignal();

protected:
    /// Takes the authentication service and names a nameless player (the answer is not examined).
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies and the authentication service.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    Engine::Ptr<Vesk::GameServices::Authentication::AuthenticationManager> _authManager;
};

} // namespace Cogfront::Entities::Profile
