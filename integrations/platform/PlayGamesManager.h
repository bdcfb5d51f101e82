#pragma once

#include <optional>
#include <string>

#include "core/services/AServiceManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/playgames/PlayGamesSdk.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Vesk::SocialPlugins::PlayGames
{

/// Signs the player in to Play Games (by itself at start, or when asked), reports the sign-in state and hands out
/// server-side access codes. Registered as a service when created.
class PlayGamesManager : public Core::AServiceManager<PlayGamesManager>, public Engine::IAssetFieldReader
{
public:
    enum class LoginStatus
    {
        Undefined = 0,
        LoggingIn = 1,
        LoggedIn = 2,
        Error = 3,
        Canceled = 4,
    };

    /// Raised on a successful sign-in.
    Engine::Signal<> OnLoggedIn;
    /// Raised with the new state whenever a sign-in starts or ends.
    Engine::Signal<LoginStatus> OnStatusChange;

    /// `LoggingIn` while signing in; `Undefined` before any result; then the result's state.
    LoginStatus Status() const;
    bool IsLoggedIn() const;
    /// True while no result is stored.
    bool IsTryingToLogin() const;
    /// True when the stored result is an internal error or a cancel.
    bool IsLoggedOut() const;
    /// Completes at the first successful sign-in; may be awaited any number of times.
    const Engine::Task<>& LoginTask() const { return _loginTask; }

    bool InitializeOnStart() const { return m_InitializeOnStart; }
    void SetInitializeOnStart(bool value) { m_InitializeOnStart = value; }

    /// Starts the automatic sign-in, unless a result is already stored.
    void Initialize();
    /// Starts the manual sign-in; nothing while a sign-in runs.
    void ManuallyAuthenticate();
    /// The plug-in's one-time code; fails with "User is not logged in" before a successful sign-in.
    Engine::Task<std::string> GetServerSideAccessCode();
    /// The signed-in player's id, else empty.
    std::string GetUserID() const;
    /// The signed-in player's display name, else empty.
    std::string GetUserDisplayName() const;

    /// Reads "_InitializeOnStart".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnSignIn(Engine::SignInStatus status);
    std::function<void(Engine::SignInStatus)> SignInCallback();

    bool m_InitializeOnStart = true;
    Engine::TaskCompletionSource<void> _loginTaskSource;
    Engine::Task<> _loginTask;
    bool _isLoggingIn = false;
    std::optional<Engine::SignInStatus> _signInStatus;
};

} // namespace Vesk::SocialPlugins::PlayGames
