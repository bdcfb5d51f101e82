#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

/// The Play Games plug-in's sign-in result.
enum class SignInStatus : int
{
    Success = 0,
    InternalError = 1,
    Canceled = 2,
};

/// The Play Games plug-in: automatic and manual sign-in, server-side access and the signed-in player.
/// Callbacks arrive on the main thread.
class IPlayGamesSdk
{
public:
    virtual ~IPlayGamesSdk() = default;
    /// The sign-in the plug-in tries by itself at start.
    virtual void Authenticate(std::function<void(SignInStatus)> callback) = 0;
    /// The sign-in the player asked for.
    virtual void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) = 0;
    /// A one-time code the game's server trades for the player's tokens.
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string code)> callback) = 0;
    virtual std::string GetUserId() = 0;
    virtual std::string GetUserDisplayName() = 0;
};

/// The plug-in in use: headless, one where nobody can sign in (every sign-in answers an internal error at once);
/// tests put a scripted one in its place.
class PlayGamesSdk
{
public:
    static IPlayGamesSdk& Current();
    /// Puts `sdk` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IPlayGamesSdk> sdk);
};

} // namespace Engine
