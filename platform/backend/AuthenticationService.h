#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/RequestFailedException.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Engine::GameServices
{

/// The options of a sign-in.
struct SignInOptions
{
    /// Creates a player when none has this identity yet.
    bool CreateAccount = false;
};

/// The options of a link of a platform identity.
struct LinkOptions
{
    /// Moves an identity linked to another player over to this one.
    bool ForceLink = false;
};

/// A platform identity linked to a player: the provider type and the player's id there.
struct ExternalIdentity
{
    std::string TypeId;
    std::string UserId;
};

/// The backend's record of the signed-in player.
struct PlayerInfo
{
    std::string Id;
    /// None when the backend sent no identity list.
    std::optional<std::vector<ExternalIdentity>> Identities;
    /// The creation time, as the backend sends it.
    std::string CreatedAt;
};

/// A message of the backend to one player; every field is text as the backend sends it.
struct PlayerNotification
{
    std::string Id;
    std::string CaseId;
    std::string Message;
    std::string PlayerId;
    std::string ProjectId;
    std::string Type;
    /// Decimal integer: the backend's timestamp of the notification.
    std::string CreatedAt;
};

/// The provider type of Google Play Games identities.
inline constexpr const char* GOOGLE_PLAY_GAMES_IDENTITY_TYPE = "google-play-games";

/// The authentication service's own error codes.
struct AuthenticationErrorCodes
{
    static constexpr int InvalidParameters = 10000;
    static constexpr int AccountAlreadyLinked = 10001;
    static constexpr int InvalidUserState = 10002;
    static constexpr int AccountLinkLimitExceeded = 10003;
};

/// The authentication service's failure of a request; may carry notifications addressed to the player.
class AuthenticationException : public RequestFailedException
{
public:
    AuthenticationException(int errorCode, const std::string& message,
                            std::optional<std::vector<PlayerNotification>> notifications = std::nullopt);
    ~AuthenticationException() override;

    const std::optional<std::vector<PlayerNotification>>& Notifications() const { return _notifications; }

private:
    std::optional<std::vector<PlayerNotification>> _notifications;
};

/// The game backend's player session: sign-in (anonymous, or with a Google Play Games authorisation code),
/// linking, the player's name and record, notifications, local profiles and the stored session token. Failures
/// are RequestFailedException (an AuthenticationException for the service's own errors). Main thread only.
class IAuthenticationService
{
public:
    virtual ~IAuthenticationService();
    /// True while a player is signed in.
    virtual bool IsAuthorized() const = 0;
    /// The signed-in player's access token; empty when nobody is signed in.
    virtual std::string AccessToken() const = 0;

    /// The signed-in player's id; none when nobody is signed in.
    virtual std::optional<std::string> PlayerId() const = 0;
    /// The signed-in player's name with the backend's "#" suffix; none before a name was set.
    virtual std::optional<std::string> PlayerName() const = 0;
    /// The player record fetched last (or sent with the sign-in); none before.
    virtual std::optional<PlayerInfo> CurrentPlayerInfo() const = 0;
    /// The time of the player's latest notification (decimal integer text); none when there is none.
    virtual std::optional<std::string> LastNotificationDate() const = 0;

    /// Signs in with the stored session token, or as a new anonymous player.
    virtual Engine::Task<> SignInAnonymouslyAsync(SignInOptions options) = 0;
    /// Signs in with a one-time Google Play Games authorisation code.
    virtual Engine::Task<> SignInWithGooglePlayGamesAsync(std::string authCode, SignInOptions options) = 0;
    /// Links the identity of a one-time Google Play Games authorisation code to the signed-in player.
    virtual Engine::Task<> LinkWithGooglePlayGamesAsync(std::string authCode, LinkOptions options) = 0;
    /// Signs out; the stored session token stays unless `clearCredentials`.
    virtual void SignOut(bool clearCredentials) = 0;
    /// Fetches the signed-in player's record.
    virtual Engine::Task<PlayerInfo> GetPlayerInfoAsync() = 0;
    /// Sets the player's name; answers the name the backend stored (with its "#" suffix).
    virtual Engine::Task<std::string> UpdatePlayerNameAsync(std::string playerName) = 0;
    /// Fetches the notifications addressed to the signed-in player, oldest first.
    virtual Engine::Task<std::vector<PlayerNotification>> GetNotificationsAsync() = 0;
    /// Deletes the signed-in player's account at the backend; the session itself stays until a sign-out.
    virtual Engine::Task<> DeleteAccountAsync() = 0;
    /// Switches to the local profile of that name (its own stored session); only while signed out.
    virtual void SwitchProfile(std::string profileName) = 0;
    /// True when a session token of the current profile is stored.
    virtual bool SessionTokenExists() const = 0;
    /// Forgets the stored session token of the current profile.
    virtual void ClearSessionToken() = 0;

    /// Raised after a sign-in.
    virtual Engine::Signal<>& SignedIn() = 0;
    /// Raised after a sign-out.
    virtual Engine::Signal<>& SignedOut() = 0;
    /// Raised when a sign-in failed, with the failure.
    virtual Engine::Signal<RequestFailedException>& SignInFailed() = 0;
    /// Raised when the session expired and the player must sign in again.
    virtual Engine::Signal<>& Expired() = 0;
};

/// The session in use: headless, a LocalAuthenticationService over the local game backend's store in the persistent
/// data folder; tests put a scripted one in its place.
class AuthenticationService
{
public:
    static IAuthenticationService& Current();
    /// The session in use, shared (for holders that must outlive a replacement).
    static std::shared_ptr<IAuthenticationService> CurrentShared();
    /// Puts `service` in use; none goes back to the headless one.
    static void SetCurrent(std::shared_ptr<IAuthenticationService> service);
};

} // namespace Engine::GameServices
