#pragma once

#include <memory>
#include <string>

namespace Engine::GameServices
{

/// The game backend's player session: whether a player is signed in and the access token of that session.
class IAuthenticationService
{
public:
    virtual ~IAuthenticationService();
    /// True while a player is signed in.
    virtual bool IsAuthorized() const = 0;
    /// The signed-in player's access token; empty when nobody is signed in.
    virtual std::string AccessToken() const = 0;
};

/// The session in use: headless, one where nobody is signed in; tests put a scripted one in its place.
class AuthenticationService
{
public:
    static IAuthenticationService& Current();
    /// Puts `service` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IAuthenticationService> service);
};

} // namespace Engine::GameServices
