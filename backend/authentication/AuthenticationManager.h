#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/authentication/AAuthAdapter.h"
#include "backend/authentication/GooglePlayGamesAuthAdapter.h"
#include "backend/common/GSResponse.h"
#include "core/loader/ALoadableServiceManager.h"
#include "data/variables/AVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/backend/AuthenticationService.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"

namespace Vesk::View
{
class WindowDefinition;
} // namespace Vesk::View

namespace Vesk::GameServices::Authentication
{

/// The player's backend account: anonymous and platform sign-in, linking, the player's name (with the backend's
/// "#" suffix), backend notifications shown one window at a time, and the player id and name mirrored into
/// variables. Backend failures become invalid GSResponse records with a logged message. Registered under its own
/// type (the game registers its subclass under it).
class AuthenticationManager : public Vesk::Loader::ALoadableServiceManager<AuthenticationManager>,
                              public Engine::IAssetFieldReader
{
public:
    using StringVariable = Vesk::DataStructures::Variables::AVariable<std::string>;

    /// The preference holding the creation time of the last notification read.
    static constexpr const char* LAST_READ_NOTIFICATION_DATE_KEY = "GS.Authentication.LastReadNotificationDate";
    /// The class name the log lines carry, also for a subclass.
    static constexpr const char* CLASS_NAME = "Vesk.GameServices.Authentication.AuthenticationManager";

    /// "_AccountResolutionWindow": opened when a link finds the platform account linked to another player.
    Engine::Ptr<Vesk::View::WindowDefinition> m_AccountResolutionWindow;
    /// "_PlatformSignInWindow": invites the player to sign in with the platform account.
    Engine::Ptr<Vesk::View::WindowDefinition> m_PlatformSignInWindow;
    /// "_NotificationWindow": shows one backend notification.
    Engine::Ptr<Vesk::View::WindowDefinition> m_NotificationWindow;
    /// "_PlayerIdVariable" (optional).
    Engine::Ptr<StringVariable> m_PlayerIdVariable;
    /// "_PlayerNameVariable" (optional).
    Engine::Ptr<StringVariable> m_PlayerNameVariable;
    /// The adapter every platform operation uses.
    Engine::Ptr<GooglePlayGamesAuthAdapter> m_GooglePlayGamesAdapter = Engine::MakeObject<GooglePlayGamesAuthAdapter>();
    /// Configured, used by no operation.
    Engine::Ptr<AppleGameCenterAuthAdapter> m_AppleGameCenterAdapter = Engine::MakeObject<AppleGameCenterAuthAdapter>();
    /// Configured, used by no operation.
    Engine::Ptr<CrazyGamesAuthAdapter> m_CrazyGamesAdapter = Engine::MakeObject<CrazyGamesAuthAdapter>();

    Engine::Signal<>& OnPlatformAccountLinked() { return _onPlatformAccountLinked; }
    Engine::Signal<Common::GSResponse>& OnPlatformAccountLinkResponse() { return _onPlatformAccountLinkResponse; }
    Engine::Signal<std::string>& NameChangedSignal() { return _nameChangedSignal; }

    Engine::Ptr<IAuthAdapter> CurrentPlatformAdapter() const { return m_GooglePlayGamesAdapter; }
    bool IsSignedIn() const;
    std::optional<std::string> PlayerId() const;
    /// The backend holds a name for the player.
    bool HasChangedName() const;
    /// "Player_" and at most the first 6 characters of the id; "Player_Undefined" without one.
    std::string FallBackUserName() const;
    std::string PlayerFullName() const;
    std::string PlayerName() const;
    std::string PlayerNameSuffix() const;
    /// The stored time; a missing or unreadable preference reads as 0 (the latter logged).
    int64_t LastReadNotificationDate() const;
    void SetLastReadNotificationDate(int64_t value);
    const std::optional<Engine::GameServices::PlayerInfo>& PlayerInfo() const { return _playerInfo; }
    /// The queued notifications, oldest first.
    const std::deque<Engine::GameServices::PlayerNotification>& NotificationsQueue() const
    {
        return _notificationsQueue;
    }

    Engine::Task<Common::GSResponse> AnonymousSignIn(Engine::GameServices::SignInOptions options);
    /// Signs out, keeping the stored credentials.
    void AnonymousSignOut();
    Engine::Task<Common::GSResponse> SignInPlatform(Engine::GameServices::SignInOptions options);
    Engine::Task<Common::GSResponse> LinkPlatform(Engine::GameServices::LinkOptions options);
    Engine::Task<> PreparePlatformAdapter();
    void TerminatePlatformAdapter();
    bool IsLinkedToPlatform() const;
    Engine::Task<Engine::GameServices::PlayerInfo> GetPlayerInfoAsync();
    Engine::Task<Engine::GameServices::PlayerInfo> GetPlayerInfo();
    /// "None" without an identity list, else each identity's provider type and a space.
    static std::string GetExternalIds(const Engine::GameServices::PlayerInfo& info);
    Engine::Task<Common::GSResponseOf<std::string>> ChangePlayerName(std::string username);
    virtual void SetPlayerID(const std::string& playerId);
    virtual void SetPlayerName(const std::string& playerName);
    void SwitchProfile(const std::string& profileName);
    bool SessionTokenExists() const;
    void ClearSessionToken();
    Engine::Task<> DisplayAccountResolutionWindow();
    Engine::Task<> DisplayPlatformSign();
    /// (name, suffix): the text before the last "#" and the rest from it; ("", "") for an empty name.
    static std::pair<std::string, std::string> SplitNameAndSuffix(const std::optional<std::string>& fullUserName);
    void AppendNotification(Engine::GameServices::PlayerNotification notification);
    void AppendNotifications(const std::vector<Engine::GameServices::PlayerNotification>& notifications);
    Engine::Task<> AppendNotifications(Common::GSResponse response);
    Engine::Task<> ShowNotification(Engine::GameServices::PlayerNotification notification);
    Engine::Task<> ShowNotifications();

    /// Run on a soft reboot: signs out, keeping the stored session.
    static void OnReboot();

    /// Reads the windows and the variables.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Subscribes to the authentication service's events.
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    /// The base's dependencies, the window manager and the backend start-up service.
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    static std::string Header();
    Engine::Task<> DisplayWindowAndHideLoader(Engine::Ptr<Vesk::View::WindowDefinition> definition);
    void Subscribe();
    void Unsubscribe();
    void OnSignedIn();
    void OnSignedOut();
    void OnSignInFailed(Engine::GameServices::RequestFailedException failure);
    void OnExpired();

    Engine::Signal<> _onPlatformAccountLinked;
    Engine::Signal<Common::GSResponse> _onPlatformAccountLinkResponse;
    Engine::Signal<std::string> _nameChangedSignal;
    std::optional<Engine::GameServices::PlayerInfo> _playerInfo;
    std::deque<Engine::GameServices::PlayerNotification> _notificationsQueue;
    // The service the handlers were added to.
    std::weak_ptr<Engine::GameServices::IAuthenticationService> _subscribed;
};

} // namespace Vesk::GameServices::Authentication
