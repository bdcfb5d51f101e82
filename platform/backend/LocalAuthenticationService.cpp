/*
 * Keeps who is signed in under the current profile and turns requests into calls on a
 * LocalGameBackend, which holds the accounts and session tokens. Both sign-in paths find or create
 * an account there and end in CompleteSignIn, which sets the player id, access token and player
 * info before it raises SignedIn; SignOut clears the three before it raises SignedOut. Linking,
 * renaming, deletion, player info and notifications start from SignedInPlayer, which throws when
 * nobody is signed in. The profile selects the cached session token, so it can change only while
 * signed out.
 */
#include "platform/backend/LocalAuthenticationService.h"

#include <utility>

#include "platform/diagnostics/Log.h"
#include "platform/random/Uuid.h"

namespace Engine::GameServices
{

namespace
{

const std::string LOCAL_AUTHENTICATION_LOG_HEADER = "[LocalAuthenticationService] ";

} // namespace

LocalAuthenticationService::LocalAuthenticationService(std::shared_ptr<LocalGameBackend> backend)
    : _backend(std::move(backend))
{
}

// Asks the backend at each call, so a rename shows at once. The answer is none when nobody is
// signed in, when the account is gone and when no name was set yet.
std::optional<std::string> LocalAuthenticationService::PlayerName() const
{
    if (!_playerId)
        return std::nullopt;
    const std::optional<LocalGameBackend::Account> account = _backend->FindAccount(*_playerId);
    return account ? account->Name : std::nullopt;
}

// The account's name is left out; PlayerName() reads it from the backend instead, so a rename
// leaves the cached info valid.
PlayerInfo LocalAuthenticationService::InfoOf(const LocalGameBackend::Account& account)
{
    PlayerInfo info;
    info.Id = account.Id;
    info.Identities = account.Identities;
    info.CreatedAt = account.CreatedAt;
    return info;
}

ExternalIdentity LocalAuthenticationService::PlatformIdentityOf(const std::string& authCode)
{
    // Only the first ':' splits: "p42:a:b" gives "p42" and "p42" gives itself, while ":a" and an
    // empty code give an empty user id, which the callers refuse.
    const size_t colon = authCode.find(':');
    return {GOOGLE_PLAY_GAMES_IDENTITY_TYPE, colon == std::string::npos ? authCode : authCode.substr(0, colon)};
}

const std::string& LocalAuthenticationService::SignedInPlayer() const
{
    if (!_playerId)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Nobody is signed in");
    return *_playerId;
}

// Listeners hear of the refusal before the caller does. Only the sign-in paths use this; a failed
// link throws directly and raises no signal.
void LocalAuthenticationService::RefuseSignIn(int errorCode, const std::string& message)
{
    const AuthenticationException refused(errorCode, message);
    _signInFailed.Dispatch(refused);
    throw refused;
}

// The account must exist, since the lookup is dereferenced unchecked: callers pass an id just
// created, just found, or named by a known session. The state is complete before the dispatch, so
// a SignedIn handler can already read the id, token and info.
void LocalAuthenticationService::CompleteSignIn(const std::string& playerId)
{
    const std::optional<LocalGameBackend::Account> account = _backend->FindAccount(playerId);
    _playerId = playerId;
    _accessToken = Engine::Uuid::NewV4();
    _playerInfo = InfoOf(*account);
    _signedIn.Dispatch();
}

Engine::Task<> LocalAuthenticationService::SignInAnonymouslyAsync(SignInOptions options)
{
    const std::optional<std::string> cached = _backend->CachedSessionToken(_profile);
    if (cached)
    {
        // A cached token can outlive its session, because deleting an account removes its sessions
        // but leaves the profile's cached token.
        const std::optional<std::string> player = _backend->PlayerOfSession(*cached);
        if (player)
        {
            ENGINE_LOG_INFO(LOCAL_AUTHENTICATION_LOG_HEADER + "Session of player '" + *player + "' resumed");
            CompleteSignIn(*player);
            co_return;
        }
        // CreateAccount matters only for a cached token that is unknown; a profile with no cached
        // token gets a new account either way.
        if (!options.CreateAccount)
            RefuseSignIn(AuthenticationErrorCodes::InvalidParameters, "The session token is not valid");
    }
    const LocalGameBackend::Account account = _backend->CreateAccount(std::nullopt);
    _backend->OpenSession(_profile, account.Id);
    ENGINE_LOG_INFO(LOCAL_AUTHENTICATION_LOG_HEADER + "New player '" + account.Id + "' signed in anonymously");
    CompleteSignIn(account.Id);
}

Engine::Task<> LocalAuthenticationService::SignInWithGooglePlayGamesAsync(std::string authCode, SignInOptions options)
{
    // A code without a platform player id before its ':' names nobody.
    const ExternalIdentity identity = PlatformIdentityOf(authCode);
    if (identity.UserId.empty())
        RefuseSignIn(AuthenticationErrorCodes::InvalidParameters, "The authorization code is invalid or was used");
    std::optional<LocalGameBackend::Account> account = _backend->FindAccountByIdentity(identity);
    if (!account && !options.CreateAccount)
        RefuseSignIn(AuthenticationErrorCodes::InvalidUserState, "No player has this identity");
    // Taken before the account is filled in, since the log line below still has to tell a new
    // player from a returning one.
    const bool created = !account;
    if (created)
        account = _backend->CreateAccount(identity);
    // Makes this the profile's last sign-in, so a later anonymous sign-in resumes the same player.
    _backend->OpenSession(_profile, account->Id);
    ENGINE_LOG_INFO(LOCAL_AUTHENTICATION_LOG_HEADER + (created ? "New player '" : "Player '") + account->Id +
                    "' signed in with Google Play Games");
    CompleteSignIn(account->Id);
    co_return;
}

Engine::Task<> LocalAuthenticationService::LinkWithGooglePlayGamesAsync(std::string authCode, LinkOptions options)
{
    const std::string player = SignedInPlayer();
    const ExternalIdentity identity = PlatformIdentityOf(authCode);
    if (identity.UserId.empty())
        throw AuthenticationException(AuthenticationErrorCodes::InvalidParameters,
                                      "The authorization code is invalid or was used");
    const std::optional<LocalGameBackend::Account> holder = _backend->FindAccountByIdentity(identity);
    // Linking an identity the player already holds succeeds without a write. It must come before
    // the limit check below, which would otherwise refuse the player's own identity.
    if (holder && holder->Id == player)
        co_return;
    if (holder && !options.ForceLink)
        throw AuthenticationException(AuthenticationErrorCodes::AccountAlreadyLinked,
                                      "The identity is linked to another player");
    const std::optional<LocalGameBackend::Account> self = _backend->FindAccount(player);
    if (!self)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState,
                                      "The player's account does not exist");
    // One such identity per player, and ForceLink does not lift this: it only allows taking an
    // identity from another player.
    for (const ExternalIdentity& linked : self->Identities)
        if (linked.TypeId == GOOGLE_PLAY_GAMES_IDENTITY_TYPE)
            throw AuthenticationException(AuthenticationErrorCodes::AccountLinkLimitExceeded,
                                          "The player has a Google Play Games identity already");
    _backend->LinkIdentity(player, identity);
    // Looked up again because `self` is a copy made before the link and lacks the new identity.
    _playerInfo = InfoOf(*_backend->FindAccount(player));
}

void LocalAuthenticationService::SignOut(bool clearCredentials)
{
    // Remembered before the reset, so signing out twice raises SignedOut once. The credentials can
    // be cleared even when nobody is signed in.
    const bool wasSignedIn = _playerId.has_value();
    _playerId.reset();
    _accessToken.clear();
    _playerInfo.reset();
    if (clearCredentials)
        ClearSessionToken();
    if (wasSignedIn)
        _signedOut.Dispatch();
}

Engine::Task<PlayerInfo> LocalAuthenticationService::GetPlayerInfoAsync()
{
    const std::optional<LocalGameBackend::Account> account = _backend->FindAccount(SignedInPlayer());
    if (!account)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState,
                                      "The player's account does not exist");
    _playerInfo = InfoOf(*account);
    co_return *_playerInfo;
}

Engine::Task<std::string> LocalAuthenticationService::UpdatePlayerNameAsync(std::string playerName)
{
    const std::string player = SignedInPlayer();
    // '#' is reserved for the suffix the backend appends, and SetPlayerName finds that suffix by
    // searching for the character.
    if (playerName.empty() || playerName.find('#') != std::string::npos)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidParameters, "The name is empty or invalid");
    co_return _backend->SetPlayerName(player, playerName);
}

Engine::Task<std::vector<PlayerNotification>> LocalAuthenticationService::GetNotificationsAsync()
{
    // Called only for its exception when nobody is signed in.
    SignedInPlayer();
    co_return std::vector<PlayerNotification>{};
}

Engine::Task<> LocalAuthenticationService::DeleteAccountAsync()
{
    // Removes the backend's records only; the player id here stays set until SignOut.
    _backend->DeleteAccount(SignedInPlayer());
    co_return;
}

void LocalAuthenticationService::SwitchProfile(std::string profileName)
{
    if (_playerId)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Sign out before switching profiles");
    if (profileName.empty())
        throw AuthenticationException(AuthenticationErrorCodes::InvalidParameters, "The profile name is empty");
    _profile = std::move(profileName);
}

bool LocalAuthenticationService::SessionTokenExists() const
{
    // Tells that a token is cached, not that the backend still knows its session.
    return _backend->CachedSessionToken(_profile).has_value();
}

void LocalAuthenticationService::ClearSessionToken() { _backend->ForgetCachedSession(_profile); }

} // namespace Engine::GameServices
