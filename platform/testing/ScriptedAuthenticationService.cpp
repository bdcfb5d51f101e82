/*
 * Plays a player session and its backend in memory: the signed-in state, the access token and the
 * cached player info live in the double, while accounts, sessions and used codes live in the
 * Backend it shares. Asynchronous calls first await Answer, directly or through AnswerSignIn, and
 * touch accounts only when it returns normally. Both sign-ins end in CompleteSignIn, which issues
 * a session token, stores it under the profile's key and raises SignedIn. Account pointers point
 * into the backend's vector, so they are fetched after the await and used before accounts are
 * added or removed.
 */
#include "platform/testing/ScriptedAuthenticationService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/tasks/FrameWaits.h"

namespace Engine::Testing
{

using Engine::GameServices::AuthenticationErrorCodes;
using Engine::GameServices::AuthenticationException;
using Engine::GameServices::RequestFailedException;

ScriptedAuthenticationService::ScriptedAuthenticationService()
    : ScriptedAuthenticationService(std::make_shared<Backend>(), nullptr)
{
}

// A null credential store is allowed and makes Credentials() use the global one. The backend must
// not be null, as the methods dereference it directly.
ScriptedAuthenticationService::ScriptedAuthenticationService(std::shared_ptr<Backend> sharedBackend,
                                                             Engine::Ptr<Engine::CredentialStore> credentials)
    : backend(std::move(sharedBackend)), _credentials(std::move(credentials))
{
}

Engine::Ptr<Engine::CredentialStore> ScriptedAuthenticationService::Credentials() const
{
    // Looked up when used: a double made before the test's data folder is set must not hold another folder's store.
    return _credentials ? _credentials : Engine::CredentialStore::Global();
}

// The profile is part of the key ("default.session_token" at first), so switching profiles leaves
// the other profile's token stored.
std::string ScriptedAuthenticationService::SessionTokenKey() const { return _profile + ".session_token"; }

ScriptedAuthenticationService::Account* ScriptedAuthenticationService::FindAccount(const std::string& id)
{
    for (Account& account : backend->accounts)
        if (account.id == id)
            return &account;
    return nullptr;
}

// Null also after the session expired or when the account is gone from the backend, so callers
// test the pointer and not just authorized.
ScriptedAuthenticationService::Account* ScriptedAuthenticationService::CurrentAccount()
{
    return authorized && _currentAccountId ? FindAccount(*_currentAccountId) : nullptr;
}

std::optional<std::string> ScriptedAuthenticationService::PlayerId() const
{
    return authorized ? _currentAccountId : std::nullopt;
}

std::optional<std::string> ScriptedAuthenticationService::PlayerName() const
{
    if (!authorized || !_currentAccountId)
        return std::nullopt;
    // FindAccount is not const, so this const method searches the accounts itself.
    for (const Account& account : backend->accounts)
        if (account.id == *_currentAccountId)
            return account.name;
    return std::nullopt;
}

Engine::GameServices::PlayerInfo ScriptedAuthenticationService::InfoOf(const Account& account) const
{
    Engine::GameServices::PlayerInfo info;
    info.Id = account.id;
    info.Identities = account.identities;
    return info;
}

std::string ScriptedAuthenticationService::PlatformPlayerOf(const std::string& authCode) const
{
    // Only the first colon counts: "p7:abc" gives "p7", while "abc" and ":abc" both give the
    // default platform player.
    const auto colon = authCode.find(':');
    if (colon == std::string::npos || colon == 0)
        return backend->defaultPlatformPlayer;
    return authCode.substr(0, colon);
}

std::string ScriptedAuthenticationService::NewPlayerId()
{
    // Taking the preset id also clears it, so it serves one new player and leaves the counter
    // alone; the next one is numbered again, such as "player00000001" for counter 1.
    if (backend->nextPlayerId)
        return *std::exchange(backend->nextPlayerId, std::nullopt);
    return fmt::format("player{:08d}", backend->nextPlayer++);
}

Engine::Task<> ScriptedAuthenticationService::Answer(Call call)
{
    // Recorded before the delay and the outcome, so calls that fail are listed too.
    calls.push_back(call);
    const auto found = scripts.find(call);
    // Copied, so that a test changing the scripts during the delay does not alter a call already
    // under way. A call without a script gets the default one: success with no delay.
    const Script script = found == scripts.end() ? Script{} : found->second;
    if (script.delayFrames > 0)
        co_await Engine::Tasks::DelayFrame(script.delayFrames);
    switch (script.outcome)
    {
    case Outcome::Succeed:
        co_return;
    case Outcome::FailWithCode:
        throw RequestFailedException(script.errorCode, script.message);
    case Outcome::FailWithAuthenticationCode:
        throw AuthenticationException(script.errorCode, script.message, script.notifications);
    case Outcome::ThrowOther:
        throw std::runtime_error(script.message);
    }
}

Engine::Task<> ScriptedAuthenticationService::AnswerSignIn(Call call)
{
    try
    {
        co_await Answer(call);
    }
    catch (const RequestFailedException& failure)
    {
        // The plain runtime_error of Outcome::ThrowOther is not caught here, so it reaches the
        // caller without a signal. For request failures the listeners run before the exception
        // goes on to the awaiting sign-in.
        _signInFailed.Dispatch(failure);
        throw;
    }
}

// The account must be in the backend already, because its info is read through FindAccount without
// a null check. New accounts are therefore added before this is called.
void ScriptedAuthenticationService::CompleteSignIn(const std::string& accountId)
{
    // Numbered by the sessions the backend holds, while the access token is numbered by this
    // double's own sign-ins. When a second double resumes the only session of player00000001, it
    // gets "session-player00000001-2" but "access-player00000001-1". The earlier session stays in
    // the backend.
    const std::string sessionToken = fmt::format("session-{}-{}", accountId, backend->sessions.size() + 1);
    backend->sessions[sessionToken] = accountId;
    Credentials()->Set(SessionTokenKey(), sessionToken);
    _currentAccountId = accountId;
    authorized = true;
    accessToken = fmt::format("access-{}-{}", accountId, ++_sessions);
    _playerInfo = InfoOf(*FindAccount(accountId));
    // Raised last, so listeners already see the new player id, access token and player info.
    _signedIn.Dispatch();
}

Engine::Task<> ScriptedAuthenticationService::SignInAnonymouslyAsync(Engine::GameServices::SignInOptions options)
{
    co_await AnswerSignIn(Call::SignInAnonymously);
    std::string stored;
    if (Credentials()->TryGet(SessionTokenKey(), stored))
    {
        const auto session = backend->sessions.find(stored);
        // The account is checked as well as the session, since CompleteSignIn needs an account
        // that exists and tests can edit the backend's accounts directly.
        if (session != backend->sessions.end() && FindAccount(session->second) != nullptr)
        {
            CompleteSignIn(session->second);
            co_return;
        }
        // The stored token is unknown to the backend. If the options allow it, control falls
        // through to a new account, whose token then replaces the stored one.
        if (!options.CreateAccount)
        {
            const AuthenticationException refused(AuthenticationErrorCodes::InvalidParameters,
                                                  "The session token is not valid");
            _signInFailed.Dispatch(refused);
            throw refused;
        }
    }
    Account account;
    account.id = NewPlayerId();
    backend->accounts.push_back(account);
    CompleteSignIn(account.id);
}

Engine::Task<>
ScriptedAuthenticationService::SignInWithGooglePlayGamesAsync(std::string authCode,
                                                              Engine::GameServices::SignInOptions options)
{
    co_await AnswerSignIn(Call::SignInWithGooglePlayGames);
    // The insert both tests and marks the code, so a code is spent even when the sign-in is
    // refused further down. An empty code is refused before it is recorded.
    if (authCode.empty() || !backend->usedCodes.insert(authCode).second)
    {
        AuthenticationException refused(AuthenticationErrorCodes::InvalidParameters,
                                        "The authorization code is invalid or was used");
        _signInFailed.Dispatch(refused);
        throw refused;
    }
    const std::string platformId = PlatformPlayerOf(authCode);
    for (const Account& account : backend->accounts)
        for (const auto& identity : account.identities)
            if (identity.TypeId == Engine::GameServices::GOOGLE_PLAY_GAMES_IDENTITY_TYPE &&
                identity.UserId == platformId)
            {
                // Returns straight after signing in, so the loops do not go on over accounts that
                // a SignedIn listener may have changed.
                CompleteSignIn(account.id);
                co_return;
            }
    if (!options.CreateAccount)
    {
        AuthenticationException refused(AuthenticationErrorCodes::InvalidUserState, "No player has this identity");
        _signInFailed.Dispatch(refused);
        throw refused;
    }
    Account account;
    account.id = NewPlayerId();
    // The identity is stored with the account, so a later code of the same platform player, such
    // as "p7:b" after "p7:a", finds this account instead of making another.
    account.identities.push_back({Engine::GameServices::GOOGLE_PLAY_GAMES_IDENTITY_TYPE, platformId});
    backend->accounts.push_back(account);
    CompleteSignIn(account.id);
}

Engine::Task<> ScriptedAuthenticationService::LinkWithGooglePlayGamesAsync(std::string authCode,
                                                                           Engine::GameServices::LinkOptions options)
{
    // Uses Answer and not AnswerSignIn: a failed link is thrown to the caller but not raised as
    // SignInFailed.
    co_await Answer(Call::LinkWithGooglePlayGames);
    // Read after the scripted delay, so a sign-out or an expiry during the wait makes the call
    // fail.
    Account* self = CurrentAccount();
    if (self == nullptr)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Nobody is signed in");
    if (authCode.empty() || !backend->usedCodes.insert(authCode).second)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidParameters,
                                      "The authorization code is invalid or was used");
    const std::string platformId = PlatformPlayerOf(authCode);
    for (Account& account : backend->accounts)
    {
        auto& ids = account.identities;
        const auto linked = std::find_if(ids.begin(), ids.end(), [&platformId](const auto& identity) {
            return identity.TypeId == Engine::GameServices::GOOGLE_PLAY_GAMES_IDENTITY_TYPE &&
                   identity.UserId == platformId;
        });
        if (linked == ids.end())
            continue;
        // Linking an identity the player already has succeeds without a change, though the code is
        // spent.
        if (account.id == self->id)
            co_return;
        if (!options.ForceLink)
            throw AuthenticationException(AuthenticationErrorCodes::AccountAlreadyLinked,
                                          "The identity is linked to another player");
        ids.erase(linked);
    }
    for (const auto& identity : self->identities)
        if (identity.TypeId == Engine::GameServices::GOOGLE_PLAY_GAMES_IDENTITY_TYPE)
            throw AuthenticationException(AuthenticationErrorCodes::AccountLinkLimitExceeded,
                                          "The player has a Google Play Games identity already");
    self->identities.push_back({Engine::GameServices::GOOGLE_PLAY_GAMES_IDENTITY_TYPE, platformId});
    _playerInfo = InfoOf(*self);
}

void ScriptedAuthenticationService::SignOut(bool clearCredentials)
{
    // Remembered before the state is cleared: SignedOut is raised only if a session was active.
    // Signing out after an expiry still clears the rest, and the stored token on request, but
    // silently.
    const bool wasSignedIn = authorized;
    authorized = false;
    accessToken.clear();
    _currentAccountId.reset();
    _playerInfo.reset();
    if (clearCredentials)
        ClearSessionToken();
    if (wasSignedIn)
        _signedOut.Dispatch();
}

void ScriptedAuthenticationService::ExpireSession()
{
    // The stored session token is kept, so a later anonymous sign-in can resume the same account.
    // The cached player info stays as well, while PlayerId and PlayerName answer none because they
    // check authorized.
    authorized = false;
    accessToken.clear();
    _expired.Dispatch();
}

Engine::Task<Engine::GameServices::PlayerInfo> ScriptedAuthenticationService::GetPlayerInfoAsync()
{
    co_await Answer(Call::GetPlayerInfo);
    Account* self = CurrentAccount();
    if (self == nullptr)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Nobody is signed in");
    // Refreshes the copy that CurrentPlayerInfo returns, which does not follow later edits to the
    // backend's account by itself.
    _playerInfo = InfoOf(*self);
    co_return *_playerInfo;
}

Engine::Task<std::string> ScriptedAuthenticationService::UpdatePlayerNameAsync(std::string playerName)
{
    co_await Answer(Call::UpdatePlayerName);
    Account* self = CurrentAccount();
    if (self == nullptr)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Nobody is signed in");
    // '#' separates the name from its suffix, so it may not be part of the name given.
    if (playerName.empty() || playerName.find('#') != std::string::npos)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidParameters, "The name is empty or invalid");
    // The counter belongs to the backend and rises with each accepted name: "Ann" becomes
    // "Ann#1001", and the same name sent again becomes "Ann#1002".
    self->name = fmt::format("{}#{}", playerName, backend->nextNameSuffix++);
    co_return *self->name;
}

Engine::Task<std::vector<Engine::GameServices::PlayerNotification>>
ScriptedAuthenticationService::GetNotificationsAsync()
{
    co_await Answer(Call::GetNotifications);
    if (CurrentAccount() == nullptr)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Nobody is signed in");
    co_return backend->notifications;
}

Engine::Task<> ScriptedAuthenticationService::DeleteAccountAsync()
{
    co_await Answer(Call::DeleteAccount);
    Account* self = CurrentAccount();
    if (self == nullptr)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Nobody is signed in");
    // Copied because erasing moves or destroys the vector's elements, after which self no longer
    // points to this account; the id is still needed for the sessions.
    const std::string id = self->id;
    std::erase_if(backend->accounts, [&id](const Account& account) { return account.id == id; });
    std::erase_if(backend->sessions, [&id](const auto& session) { return session.second == id; });
}

void ScriptedAuthenticationService::SwitchProfile(std::string profileName)
{
    // The profile selects the token's key, so changing it while signed in would separate the
    // running session from its stored token. An expired session does not block the switch.
    if (authorized)
        throw AuthenticationException(AuthenticationErrorCodes::InvalidUserState, "Sign out before switching profiles");
    if (profileName.empty())
        throw AuthenticationException(AuthenticationErrorCodes::InvalidParameters, "The profile name is empty");
    _profile = std::move(profileName);
}

bool ScriptedAuthenticationService::SessionTokenExists() const { return Credentials()->Has(SessionTokenKey()); }

void ScriptedAuthenticationService::ClearSessionToken() { Credentials()->Remove(SessionTokenKey()); }

} // namespace Engine::Testing
