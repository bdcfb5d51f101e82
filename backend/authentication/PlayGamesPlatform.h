#pragma once

#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace Vesk::GameServices::Authentication
{

/// The answer of a Play Games sign-in.
enum class PlayGamesSignInStatus
{
    Success = 0,
    Canceled = 1,
    InternalError = 2,
};

/// What the Google Play Games adapter needs of the platform's game-services client.
class IPlayGamesPlatform
{
public:
    virtual ~IPlayGamesPlatform();
    /// The silent sign-in (`automatic`) or the interactive one.
    virtual Engine::Task<PlayGamesSignInStatus> Authenticate(bool automatic) = 0;
    /// Asks for server-side access; answers a one-time server authorisation code.
    virtual Engine::Task<std::string> RequestServerSideAccess(bool forceRefreshToken) = 0;
};

/// The client in use: headless, one that cancels every sign-in; tests put a scripted one in its place.
class PlayGamesPlatform
{
public:
    static IPlayGamesPlatform& Current();
    /// Puts `platform` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IPlayGamesPlatform> platform);
};

} // namespace Vesk::GameServices::Authentication
