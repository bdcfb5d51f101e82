#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationService.h"
#include "platform/storage/CredentialStore.h"

namespace Engine::Testing
{

/// A player session double over an in-memory backend. Signed in or not, with the token it is given; anonymous and
/// Google Play Games sign-in, linking, names with a "#" suffix, notifications and profiles behave as the backend
/// does, each call answering after its scripted delay with success, a request failure's code, an authentication
/// error (with notifications) or another exception. A Play Games authorisation code reads
/// "<platform player id>:<anything>" (without a ':' it is the default platform player's) and is refused when used
/// again. The session token is kept in a credential store, so a new double over the same store and backend resumes
/// the session; a stored session the backend does not know is refused unless the sign-in may create an account.
class ScriptedAuthenticationService final : public Engine::GameServices::IAuthenticationService
{
public:
    enum class Call
    {
        SignInAnonymously,
        SignInWithGooglePlayGames,
        LinkWithGooglePlayGames,
        GetPlayerInfo,
        UpdatePlayerName,
        GetNotifications,
        DeleteAccount,
    };
    enum class Outcome
    {
        Succeed,
        FailWithCode,
        FailWithAuthenticationCode,
        ThrowOther,
    };
    struct Script
    {
        Outcome outcome = Outcome::Succeed;
        int errorCode = 0;
        std::string message = "request failed";
        /// Frames the call takes (0: completes at once).
        int delayFrames = 0;
        /// Carried by an authentication error.
        std::optional<std::vector<Engine::GameServices::PlayerNotification>> notifications;
    };
    struct Account
    {
        std::string id;
        std::optional<std::string> name;
        std::vector<Engine::GameServices::ExternalIdentity> identities;
    };
    /// The backend's side: outlives a client, as a server does.
    struct Backend
    {
        std::vector<Account> accounts;
        /// Session token to account id.
        std::map<std::string, std::string> sessions;
        std::set<std::string> usedCodes;
        std::vector<Engine::GameServices::PlayerNotification> notifications;
        std::optional<std::string> lastNotificationDate;
        int nextPlayer = 1;
        /// The platform player of codes that name none.
        std::string defaultPlatformPlayer = "gpg-player";
        /// The id of the next new player, when set; else "player" and 8 digits.
        std::optional<std::string> nextPlayerId;
        /// The digits of the next name suffix.
        int nextNameSuffix = 1001;
    };

    /// Over the global credential store (of the data folder set when it is used) and a backend of its own.
    ScriptedAuthenticationService();
    ScriptedAuthenticationService(std::shared_ptr<Backend> backend, Engine::Ptr<Engine::CredentialStore> credentials);

    bool authorized = false;
    std::string accessToken;
    std::map<Call, Script> scripts;
    /// The calls made, in order.
    std::vector<Call> calls;
    std::shared_ptr<Backend> backend;

    /// Ends the session as the backend does when it expires.
    void ExpireSession();
    /// The signed-in account, or none.
    Account* CurrentAccount();
    /// The store the session token is kept in.
    Engine::Ptr<Engine::CredentialStore> Credentials() const;
    /// The key of the stored session token of the current profile.
    std::string SessionTokenKey() const;

    bool IsAuthorized() const override { return authorized; }
    std::string AccessToken() const override { return accessToken; }
    std::optional<std::string> PlayerId() const override;
    std::optional<std::string> PlayerName() const override;
    std::optional<Engine::GameServices::PlayerInfo> CurrentPlayerInfo() const override { return _playerInfo; }
    std::optional<std::string> LastNotificationDate() const override { return backend->lastNotificationDate; }

    Engine::Task<> SignInAnonymouslyAsync(Engine::GameServices::SignInOptions options) override;
    Engine::Task<> SignInWithGooglePlayGamesAsync(std::string authCode,
                                                  Engine::GameServices::SignInOptions options) override;
    Engine::Task<> LinkWithGooglePlayGamesAsync(std::string authCode,
                                                Engine::GameServices::LinkOptions options) override;
    void SignOut(bool clearCredentials) override;
    Engine::Task<Engine::GameServices::PlayerInfo> GetPlayerInfoAsync() override;
    Engine::Task<std::string> UpdatePlayerNameAsync(std::string playerName) override;
    Engine::Task<std::vector<Engine::GameServices::PlayerNotification>> GetNotificationsAsync() override;
    /// Removes the signed-in account and its sessions from the backend.
    Engine::Task<> DeleteAccountAsync() override;
    void SwitchProfile(std::string profileName) override;
    bool SessionTokenExists() const override;
    void ClearSessionToken() override;

    Engine::Signal<>& SignedIn() override { return _signedIn; }
    Engine::Signal<>& SignedOut() override { return _signedOut; }
    Engine::Signal<Engine::GameServices::RequestFailedException>& SignInFailed() override { return _signInFailed; }
    Engine::Signal<>& Expired() override { return _expired; }

private:
    // Waits the call's delay, then throws its scripted failure; returns normally for success.
    Engine::Task<> Answer(Call call);
    // Answer for a sign-in: a failure is also raised as SignInFailed.
    Engine::Task<> AnswerSignIn(Call call);
    void CompleteSignIn(const std::string& accountId);
    Account* FindAccount(const std::string& id);
    Engine::GameServices::PlayerInfo InfoOf(const Account& account) const;
    std::string NewPlayerId();
    std::string PlatformPlayerOf(const std::string& authCode) const;

    Engine::Ptr<Engine::CredentialStore> _credentials;
    std::string _profile = "default";
    std::optional<std::string> _currentAccountId;
    std::optional<Engine::GameServices::PlayerInfo> _playerInfo;
    int _sessions = 0;
    Engine::Signal<> _signedIn;
    Engine::Signal<> _signedOut;
    Engine::Signal<Engine::GameServices::RequestFailedException> _signInFailed;
    Engine::Signal<> _expired;
};

} // namespace Engine::Testing
