/*
 * Signs the player in through the current PlayGamesSdk and turns its answers into a state, two
 * signals and a task. The state is a flag for a running request plus an optional stored result.
 * Initialize and ManuallyAuthenticate start a request with the callback from SignInCallback; the
 * answer arrives in OnSignIn, which updates both members before it tells the listeners.
 */
#include "integrations/platform/PlayGamesManager.h"

#include <memory>
#include <utility>

#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"

namespace Vesk::SocialPlugins::PlayGames
{

void PlayGamesManager::Awake()
{
    // Made before the base Awake, so that whatever the base sets off already finds a usable
    // LoginTask.
    _loginTaskSource = Engine::TaskCompletionSource<void>();
    _loginTask = _loginTaskSource.Task();
    AServiceManager<PlayGamesManager>::Awake();
}

void PlayGamesManager::Start()
{
    if (m_InitializeOnStart)
        Initialize();
}

void PlayGamesManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_InitializeOnStart", m_InitializeOnStart);
}

PlayGamesManager::LoginStatus PlayGamesManager::Status() const
{
    // Tested first: during the first sign-in no result is stored either, and the state must be
    // LoggingIn, not Undefined.
    if (_isLoggingIn)
        return LoginStatus::LoggingIn;
    if (!_signInStatus)
        return LoginStatus::Undefined;
    switch (*_signInStatus)
    {
    case Engine::SignInStatus::Success:
        return LoginStatus::LoggedIn;
    case Engine::SignInStatus::InternalError:
        return LoginStatus::Error;
    case Engine::SignInStatus::Canceled:
        return LoginStatus::Canceled;
    }
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "SignInStatus");
}

bool PlayGamesManager::IsLoggedIn() const { return _signInStatus == Engine::SignInStatus::Success; }

// Also true before a sign-in has been started, when Status gives Undefined.
bool PlayGamesManager::IsTryingToLogin() const { return !_signInStatus.has_value(); }

bool PlayGamesManager::IsLoggedOut() const
{
    return _signInStatus == Engine::SignInStatus::InternalError || _signInStatus == Engine::SignInStatus::Canceled;
}

std::function<void(Engine::SignInStatus)> PlayGamesManager::SignInCallback()
{
    // The plug-in may answer after the manager is gone.
    std::weak_ptr<Engine::Object> weak = shared_from_this();
    // A shared pointer here would keep the manager alive for as long as the plug-in holds the
    // callback.
    return [weak, this](Engine::SignInStatus status) {
        if (!weak.expired())
            OnSignIn(status);
    };
}

void PlayGamesManager::Initialize()
{
    if (_signInStatus)
        return;
    // Set before the request: an answer given within the call clears the flag in OnSignIn, and
    // setting it afterwards would block every later manual sign-in.
    _isLoggingIn = true;
    Engine::PlayGamesSdk::Current().Authenticate(SignInCallback());
}

void PlayGamesManager::ManuallyAuthenticate()
{
    if (_isLoggingIn)
        return;
    if (_signInStatus)
    {
        // Dropped before the dispatch, so that listeners no longer see the old result through
        // IsLoggedIn or IsLoggedOut.
        _signInStatus.reset();
        _isLoggingIn = true;
        OnStatusChange.Dispatch(Status());
        Engine::PlayGamesSdk::Current().ManuallyAuthenticate(SignInCallback());
        return;
    }
    _isLoggingIn = true;
    OnStatusChange.Dispatch(Status());
    Debug::LogWarning("[" + Engine::TypeName<PlayGamesManager>() +
                          "].ManuallyAuthenticate() Initialize was newer called, this should not happen!",
                      this);
    Initialize();
}

void PlayGamesManager::OnSignIn(Engine::SignInStatus status)
{
    _signInStatus = status;
    _isLoggingIn = false;
    OnStatusChange.Dispatch(Status());
    if (status == Engine::SignInStatus::Success)
    {
        OnLoggedIn.Dispatch();
        // A success after a repeated sign-in finds the task already completed, hence the Try form.
        _loginTaskSource.TrySetResult();
    }
}

Engine::Task<std::string> PlayGamesManager::GetServerSideAccessCode()
{
    Engine::TaskCompletionSource<std::string> source;
    Engine::Task<std::string> task = source.Task();
    if (!IsLoggedIn())
    {
        source.TrySetException(Engine::InvalidOperationException("User is not logged in"));
        return task;
    }
    // The callback holds its own copy of the source, so the task can complete after this method
    // has returned.
    Engine::PlayGamesSdk::Current().RequestServerSideAccess(
        false, [source](std::string code) mutable { source.TrySetResult(std::move(code)); });
    return task;
}

std::string PlayGamesManager::GetUserID() const
{
    return IsLoggedIn() ? Engine::PlayGamesSdk::Current().GetUserId() : std::string();
}

std::string PlayGamesManager::GetUserDisplayName() const
{
    return IsLoggedIn() ? Engine::PlayGamesSdk::Current().GetUserDisplayName() : std::string();
}

} // namespace Vesk::SocialPlugins::PlayGames
