#include "backend/authentication/GooglePlayGamesAuthAdapter.h"

#include <exception>
#include <string>
#include <utility>

#include "backend/authentication/PlayGamesPlatform.h"
#include "core/logging/Debug.h"

namespace Vesk::GameServices::Authentication
{

bool GooglePlayGamesAuthAdapter::HasIdentity() const
{
    const std::optional<Engine::GameServices::PlayerInfo> info =
        Engine::GameServices::AuthenticationService::Current().CurrentPlayerInfo();
    if (!info || !info->Identities)
        return false;
    for (const auto& identity : *info->Identities)
        if (identity.TypeId == Engine::GameServices::GOOGLE_PLAY_GAMES_IDENTITY_TYPE)
            return true;
    return false;
}

Engine::Task<GooglePlayGamesAuthData> GooglePlayGamesAuthAdapter::Authenticate(bool automatic)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    if (IsCurrentlySigningIn())
        co_return GooglePlayGamesAuthData(std::string(), false);
    SetIsCurrentlySigningIn(true);
    std::exception_ptr failure;
    try
    {
        if (!_isAuthenticated)
        {
            const PlayGamesSignInStatus status = co_await PlayGamesPlatform::Current().Authenticate(automatic);
            if (status != PlayGamesSignInStatus::Success)
            {
                SetIsCurrentlySigningIn(false);
                VDEBUG_LOG_WARNING("[Google Play Manager] Login result was not successful");
                co_return GooglePlayGamesAuthData(std::string(), false);
            }
            _isAuthenticated = true;
        }
        std::string code = co_await PlayGamesPlatform::Current().RequestServerSideAccess(false);
        SetIsCurrentlySigningIn(false);
        _cachedAuthData = GooglePlayGamesAuthData(std::move(code), true);
        co_return *_cachedAuthData;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    SetIsCurrentlySigningIn(false);
    VDEBUG_LOG_ERROR("[Google Play Manager] Login failed, read exception bellow!");
    VDEBUG_LOG_EXCEPTION(failure);
    co_return GooglePlayGamesAuthData(std::string(), false);
}

Engine::Task<Common::GSResponse> GooglePlayGamesAuthAdapter::SignIn(Engine::GameServices::SignInOptions options)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    try
    {
        // Only a code of this call: a one-time code from an earlier call may have been used already.
        const GooglePlayGamesAuthData data = co_await Authenticate(false);
        if (!data.Authenticated)
            co_return Common::GSResponse::GetInvalidResponse(std::string("Player Auth Failed"));
        co_await Engine::GameServices::AuthenticationService::Current().SignInWithGooglePlayGamesAsync(
            data.ServerAuthCode, options);
        co_return Common::GSResponse::GetValidResponse();
    }
    catch (...)
    {
        co_return Common::GSResponse::GetInvalidResponse(std::current_exception());
    }
}

Engine::Task<Common::GSResponse> GooglePlayGamesAuthAdapter::LinkAccount(Engine::GameServices::LinkOptions options)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    try
    {
        const GooglePlayGamesAuthData data = co_await Authenticate(false);
        if (!data.Authenticated)
            co_return Common::GSResponse::GetInvalidResponse(std::string("Player Auth Failed"));
        co_await Engine::GameServices::AuthenticationService::Current().LinkWithGooglePlayGamesAsync(
            data.ServerAuthCode, options);
        co_return Common::GSResponse::GetValidResponse();
    }
    catch (...)
    {
        co_return Common::GSResponse::GetInvalidResponse(std::current_exception());
    }
}

} // namespace Vesk::GameServices::Authentication
