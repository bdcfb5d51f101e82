#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/AuthenticationService.h"
#include "platform/backend/LocalGameBackend.h"

namespace Engine::GameServices
{

/// The player session against the local game backend. An anonymous sign-in resumes the session the profile signed
/// in with last, or makes a new player; a session the backend does not know is refused unless the sign-in may make
/// an account. A Google Play Games authorisation code reads "<platform player id>:<anything>" (without a ':' the
/// whole code is the platform player id; a code without one is refused). Every call answers at once; sign-in logs
/// whether a new player signed in or a session was resumed. The stand-in sends no notifications.
class LocalAuthenticationService final : public IAuthenticationService
{
public:
    /// The local profile in use before another is chosen.
    static constexpr const char* DEFAULT_PROFILE = "default";

    explicit LocalAuthenticationService(std::shared_ptr<LocalGameBackend> backend);

    const std::shared_ptr<LocalGameBackend>& Backend() const { return _backend; }

    bool IsAuthorized() const override { return _playerId.has_value(); }
    std::string AccessToken() const override { return _accessToken; }
    std::optional<std::string> PlayerId() const override { return _playerId; }
    std::optional<std::string> PlayerName() const override;
    std::optional<PlayerInfo> CurrentPlayerInfo() const override { return _playerInfo; }
    std::optional<std::string> LastNotificationDate() const override { return std::nullopt; }

    Engine::Task<> SignInAnonymouslyAsync(SignInOptions options) override;
    Engine::Task<> SignInWithGooglePlayGamesAsync(std::string authCode, SignInOptions options) override;
    Engine::Task<> LinkWithGooglePlayGamesAsync(std::string authCode, LinkOptions options) override;
    void SignOut(bool clearCredentials) override;
    Engine::Task<PlayerInfo> GetPlayerInfoAsync() override;
    Engine::Task<std::string> UpdatePlayerNameAsync(std::string playerName) override;
    Engine::Task<std::vector<PlayerNotification>> GetNotificationsAsync() override;
    Engine::Task<> DeleteAccountAsync() override;
    void SwitchProfile(std::string profileName) override;
    bool SessionTokenExists() const override;
    void ClearSessionToken() override;

    Engine::Signal<>& SignedIn() override { return _signedIn; }
    Engine::Signal<>& SignedOut() override { return _signedOut; }
    Engine::Signal<RequestFailedException>& SignInFailed() override { return _signInFailed; }
    Engine::Signal<>& Expired() override { return _expired; }

private:
    void CompleteSignIn(const std::string& playerId);
    // Raises SignInFailed with the refusal, then throws it.
    [[noreturn]] void RefuseSignIn(int errorCode, const std::string& message);
    const std::string& SignedInPlayer() const;
    static PlayerInfo InfoOf(const LocalGameBackend::Account& account);
    static ExternalIdentity PlatformIdentityOf(const std::string& authCode);

    std::shared_ptr<LocalGameBackend> _backend;
    std::string _profile = DEFAULT_PROFILE;
    std::optional<std::string> _playerId;
    std::string _accessToken;
    std::optional<PlayerInfo> _playerInfo;
    Engine::Signal<> _signedIn;
    Engine::Signal<> _signedOut;
    Engine::Signal<RequestFailedException> _signInFailed;
    Engine::Signal<> _expired;
};

} // namespace Engine::GameServices
