#include "backend/authentication/GooglePlayGamesAuthAdapter.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/logging/Debug.h"
#include "platform/playgames/PlayGamesSdk.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::GameServices::Authentication
{

namespace
{

// The plug-in's callbacks as tasks; a call that throws fails its task.
Engine::Task<Engine::SignInStatus> PlayGamesSignIn(bool automatic)
{
    Engine::TaskCompletionSource<Engine::SignInStatus> answered;
    std::function<void(Engine::SignInStatus)> callback = [answered](Engine::SignInStatus status) mutable {
        answered.TrySetResult(status);
    };
    try
    {
        if (automatic)
            Engine::PlayGamesSdk::Current().Authenticate(std::move(callback));
        else
            Engine::PlayGamesSdk::Current().ManuallyAuthenticate(std::move(callback));
    }
    catch (...)
    {
        answered.TrySetException(std::current_exception());
    }
    return answered.Task();
}

Engine::Task<std::string> PlayGamesServerSideAccess(bool forceRefreshToken)
{
    Engine::TaskCompletionSource<std::string> answered;
    try
    {
        Engine::PlayGamesSdk::Current().RequestServerSideAccess(
            forceRefreshToken, [answered](std::string code) mutable { answered.TrySetResult(std::move(code)); });
    }
    catch (...)
    {
        answered.TrySetException(std::current_exception());
    }
    return answered.Task();
}

} // namespace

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
            Engine::Task<Engine::SignInStatus> signIn = PlayGamesSignIn(automatic);
            const Engine::SignInStatus status = co_await signIn;
            if (status != Engine::SignInStatus::Success)
            {
                SetIsCurrentlySigningIn(false);
                VDEBUG_LOG_WARNING("[Google Play Manager] Login result was not successful");
                co_return GooglePlayGamesAuthData(std::string(), false);
            }
            _isAuthenticated = true;
        }
        Engine::Task<std::string> access = PlayGamesServerSideAccess(false);
        std::string code = co_await access;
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
