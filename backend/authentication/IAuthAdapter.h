#pragma once

#include "backend/common/GSResponse.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/tasks/Task.h"

namespace Vesk::GameServices::Authentication
{

/// A platform through which the player signs in to the backend and links that platform's identity.
class IAuthAdapter
{
public:
    virtual ~IAuthAdapter();
    /// The signed-in backend player has an identity of this platform.
    virtual bool HasIdentity() const = 0;
    /// Gets the platform ready.
    virtual Engine::Task<> Prepare() = 0;
    /// Releases the platform.
    virtual void Terminate() = 0;
    virtual Engine::Task<> SignOut() = 0;
    /// Signs the backend player in with the platform identity.
    virtual Engine::Task<Common::GSResponse> SignIn(Engine::GameServices::SignInOptions options) = 0;
    /// Links the platform identity to the signed-in backend player.
    virtual Engine::Task<Common::GSResponse> LinkAccount(Engine::GameServices::LinkOptions options) = 0;
};

} // namespace Vesk::GameServices::Authentication
