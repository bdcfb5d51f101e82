/*
 * Runs the player's sign-in, platform linking, naming and notifications on top of the current
 * AuthenticationService and the platform's IAuthAdapter. LoadRoutine subscribes to the service's
 * events, and their handlers copy the player id and name into two shared variables. Sign-in
 * results then pass through AppendNotifications, which fills a queue from the backend or from the
 * failure itself. ShowNotifications drains that queue one window at a time and moves forward the
 * last-read date kept in the PreferenceStore, which in turn decides whether the next sign-in
 * fetches again. Most coroutines hold a shared pointer to the manager so that it survives their
 * suspensions.
 */
#include "backend/authentication/AuthenticationManager.h"

#include <exception>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "backend/common/GameServicesManager.h"
#include "core/globalmanager/AGame.h"
#include "core/loader/controller/LoaderDisplayHider.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/text/NumberParse.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::GameServices::Authentication
{

using Engine::GameServices::AuthenticationErrorCodes;
using Engine::GameServices::AuthenticationException;
using Engine::GameServices::AuthenticationService;
using Engine::GameServices::RequestFailedException;
using Vesk::Core::GlobalManager::AGame;

namespace
{

// The message of a failed link (link) or sign-in, first matching row first.
std::string AuthenticationFailureMessage(const Common::GSResponse& response, bool link, bool& alreadyLinked)
{
    // Cleared first so that the caller reads a defined value whichever return is taken.
    alreadyLinked = false;
    const std::string header = "[" + std::string(AuthenticationManager::CLASS_NAME) + "] ";
    // Sign-in messages carry the class header and link messages do not: invalid parameters read
    // "Parameter is empty or invalid." for a link and have the bracketed class name in front for a
    // sign-in.
    const std::string prefix = link ? std::string() : header;
    const std::string reason = response.FailureReason().value_or("");
    if (response.Exception())
    {
        // Rethrowing is how the concrete type is recovered from an exception_ptr. Codes that end
        // in a break give no message here and go on to the second attempt below.
        try
        {
            std::rethrow_exception(response.Exception());
        }
        catch (const AuthenticationException& failure)
        {
            switch (failure.ErrorCode())
            {
            case AuthenticationErrorCodes::AccountAlreadyLinked:
                // Only a link reports this case and raises the flag that makes LinkPlatform open
                // the resolution window; a sign-in with the same code falls through to the general
                // messages.
                if (link)
                {
                    alreadyLinked = true;
                    return "This user is already linked with another account. Opening Resolution Window";
                }
                break;
            case AuthenticationErrorCodes::InvalidParameters:
                return prefix + "Parameter is empty or invalid.";
            case AuthenticationErrorCodes::InvalidUserState:
                return prefix + "Player is not authorized to perform this operation.";
            case AuthenticationErrorCodes::AccountLinkLimitExceeded:
                if (link)
                    return "Player has already reached the limit of links for this provider type.";
                break;
            default:
                break;
            }
        }
        catch (...)
        {
        }
        // Looks at the same exception again, now for its general request code. Codes 1 and 51 have
        // fixed texts, and any other is printed with its number and message. An exception of
        // another type is swallowed, leaving the reason text below.
        try
        {
            std::rethrow_exception(response.Exception());
        }
        catch (const RequestFailedException& failure)
        {
            if (failure.ErrorCode() == 1)
                return prefix + "API call failed due to network error";
            if (failure.ErrorCode() == 51)
                return prefix + "Access token is invalid/expired";
            return prefix + fmt::format("API call failed due to unexpected error code {}, Message: {}",
                                        failure.ErrorCode(), failure.what());
        }
        catch (...)
        {
        }
    }
    // Reached when the response has no exception or one of an unrelated type, so the failure
    // reason is all there is to report; it may be empty.
    if (link)
        return "API call failed due to unexpected error Message: " + reason;
    return header + "API call failed due to unexpected error Message: " + reason;
}

// A backend timestamp as a number; false (logged with `what`) when the text is none.
bool ReadNotificationTime(const std::string& text, int64_t& value, const char* what)
{
    if (Engine::TryParseLong(text, value))
        return true;
    VDEBUG_LOG_ERROR(
        fmt::format("[{}] {} '{}' is no decimal integer; ignored", AuthenticationManager::CLASS_NAME, what, text));
    return false;
}

} // namespace

std::string AuthenticationManager::Header() { return "[" + std::string(CLASS_NAME) + "] "; }

void AuthenticationManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_AccountResolutionWindow", m_AccountResolutionWindow);
    context.ReadReference(fields, "_PlatformSignInWindow", m_PlatformSignInWindow);
    context.ReadReference(fields, "_NotificationWindow", m_NotificationWindow);
    // The variables are optional: SetPlayerID and SetPlayerName do nothing while theirs is null.
    context.ReadReference(fields, "_PlayerIdVariable", m_PlayerIdVariable);
    context.ReadReference(fields, "_PlayerNameVariable", m_PlayerNameVariable);
}

bool AuthenticationManager::IsSignedIn() const { return AuthenticationService::Current().IsAuthorized(); }

std::optional<std::string> AuthenticationManager::PlayerId() const
{
    return AuthenticationService::Current().PlayerId();
}

bool AuthenticationManager::HasChangedName() const
{
    const std::optional<std::string> name = AuthenticationService::Current().PlayerName();
    // An empty name counts as unchanged, which makes PlayerFullName fall back to a name built from
    // the id.
    return name && !name->empty();
}

// Uses the first six characters of the id: "ab12cd34ef" gives "Player_ab12cd", and an id of three
// characters is used whole.
std::string AuthenticationManager::FallBackUserName() const
{
    const std::optional<std::string> id = PlayerId();
    if (!id)
        return "Player_Undefined";
    // Backend ids are longer, but a short one must not read past its end.
    return "Player_" + id->substr(0, 6);
}

std::string AuthenticationManager::PlayerFullName() const
{
    // The dereference relies on HasChangedName having just found a name in the same service.
    return HasChangedName() ? *AuthenticationService::Current().PlayerName() : FallBackUserName();
}

std::string AuthenticationManager::PlayerName() const { return SplitNameAndSuffix(PlayerFullName()).first; }

std::string AuthenticationManager::PlayerNameSuffix() const { return SplitNameAndSuffix(PlayerFullName()).second; }

// A device with no stored date reads the default "0", so any positive backend date counts as
// newer. A stored text that is no number is logged and gives 0 as well.
int64_t AuthenticationManager::LastReadNotificationDate() const
{
    const std::string text = Engine::PreferenceStore::Global()->GetString(LAST_READ_NOTIFICATION_DATE_KEY, "0");
    int64_t value = 0;
    if (!ReadNotificationTime(text, value, "The stored last read notification date"))
        return 0;
    return value;
}

// Written as decimal text because LastReadNotificationDate parses it back from a string under the
// same key.
void AuthenticationManager::SetLastReadNotificationDate(int64_t value)
{
    Engine::Ptr<Engine::PreferenceStore> store = Engine::PreferenceStore::Global();
    store->SetString(LAST_READ_NOTIFICATION_DATE_KEY, std::to_string(value));
    store->Save();
}

std::pair<std::string, std::string>
AuthenticationManager::SplitNameAndSuffix(const std::optional<std::string>& fullUserName)
{
    if (!fullUserName || fullUserName->empty())
        return {std::string(), std::string()};
    // Splits at the last hash, so a name may contain others: "a#b#12" gives "a#b" and "#12". The
    // suffix keeps its hash, and joining both halves restores the full name.
    const size_t hash = fullUserName->rfind('#');
    if (hash == std::string::npos)
        return {*fullUserName, std::string()};
    return {fullUserName->substr(0, hash), fullUserName->substr(hash)};
}

// Every type id is followed by a space, the last one included. "None" means that there is no
// identity list; an empty list gives an empty string.
std::string AuthenticationManager::GetExternalIds(const Engine::GameServices::PlayerInfo& info)
{
    if (!info.Identities)
        return "None";
    std::string ids;
    for (const auto& identity : *info.Identities)
        ids += identity.TypeId + " ";
    return ids;
}

// A player who is already authorised gets a valid response at once, without a new sign-in or a
// look for notifications. Only RequestFailedException becomes an invalid response; other
// exceptions reach the awaiting caller.
Engine::Task<Common::GSResponse> AuthenticationManager::AnonymousSignIn(Engine::GameServices::SignInOptions options)
{
    // Keeps the manager alive while the coroutine is suspended; without it, resuming after the
    // manager's release would touch a destroyed object.
    Engine::Ptr<Engine::Object> self = shared_from_this();
    if (AuthenticationService::Current().IsAuthorized())
        co_return Common::GSResponse::GetValidResponse();
    // Declared outside the try because the notifications are awaited for both outcomes, and C++
    // does not allow co_await inside a catch handler.
    Common::GSResponse result = Common::GSResponse::GetValidResponse();
    try
    {
        co_await AuthenticationService::Current().SignInAnonymouslyAsync(options);
    }
    catch (const RequestFailedException& failure)
    {
        VDEBUG_LOG_EXCEPTION(failure);
        // Stores the exception itself and not just its text, since AppendNotifications rethrows it
        // to find the notifications it may carry.
        result = Common::GSResponse::GetInvalidResponse(std::current_exception());
    }
    co_await AppendNotifications(result);
    co_return result;
}

void AuthenticationManager::AnonymousSignOut() { AuthenticationService::Current().SignOut(false); }

// A failure is expected as an unsuccessful response, which is logged and passed on. An exception
// that escapes the adapter is not caught here, so it skips the logging and the notifications.
Engine::Task<Common::GSResponse> AuthenticationManager::SignInPlatform(Engine::GameServices::SignInOptions options)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const Engine::Ptr<IAuthAdapter> adapter = CurrentPlatformAdapter();
    if (!adapter)
    {
        VDEBUG_LOG_ERROR(Header() + "No platform adapter available");
        co_return Common::GSResponse::GetInvalidResponse(std::string("No platform adapter available"));
    }
    Common::GSResponse result = co_await adapter->SignIn(options);
    if (!result.Sucessfull())
    {
        // Needed for the call only: with link false the flag always comes back false.
        bool alreadyLinked = false;
        VDEBUG_LOG_ERROR(AuthenticationFailureMessage(result, false, alreadyLinked));
    }
    co_await AppendNotifications(result);
    co_return result;
}

// The response signal fires for a missing adapter, a success and a failed response, so listeners
// can wait on it alone. On success the linked signal goes out before it. An exception escaping the
// adapter fires neither.
Engine::Task<Common::GSResponse> AuthenticationManager::LinkPlatform(Engine::GameServices::LinkOptions options)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const Engine::Ptr<IAuthAdapter> adapter = CurrentPlatformAdapter();
    if (!adapter)
    {
        VDEBUG_LOG_ERROR(Header() + "No platform adapter available");
        Common::GSResponse missing =
            Common::GSResponse::GetInvalidResponse(std::string("No platform adapter available"));
        _onPlatformAccountLinkResponse.Dispatch(missing);
        co_return missing;
    }
    Common::GSResponse result = co_await adapter->LinkAccount(options);
    if (result.Sucessfull())
        _onPlatformAccountLinked.Dispatch();
    else
    {
        bool alreadyLinked = false;
        VDEBUG_LOG_ERROR(AuthenticationFailureMessage(result, true, alreadyLinked));
        if (alreadyLinked)
        {
            // Not awaited, so the response signal and the result do not wait for the player to
            // close the window.
            Engine::Task<> resolution = DisplayAccountResolutionWindow();
            static_cast<void>(resolution);
        }
    }
    _onPlatformAccountLinkResponse.Dispatch(result);
    co_return result;
}

// A missing adapter is no error here: the caller gets a finished task and can await the result in
// either case.
Engine::Task<> AuthenticationManager::PreparePlatformAdapter()
{
    const Engine::Ptr<IAuthAdapter> adapter = CurrentPlatformAdapter();
    if (!adapter)
        return Engine::Task<>::CompletedTask();
    return adapter->Prepare();
}

void AuthenticationManager::TerminatePlatformAdapter()
{
    if (const Engine::Ptr<IAuthAdapter> adapter = CurrentPlatformAdapter())
        adapter->Terminate();
}

bool AuthenticationManager::IsLinkedToPlatform() const
{
    const Engine::Ptr<IAuthAdapter> adapter = CurrentPlatformAdapter();
    // Without an adapter the player counts as not linked, so callers need no separate check.
    return adapter && adapter->HasIdentity();
}

Engine::Task<Engine::GameServices::PlayerInfo> AuthenticationManager::GetPlayerInfoAsync()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    Engine::GameServices::PlayerInfo info = co_await AuthenticationService::Current().GetPlayerInfoAsync();
    // The stored copy is replaced only after the request succeeded; if it throws, the previous
    // info stays.
    _playerInfo = info;
    co_return info;
}

Engine::Task<Engine::GameServices::PlayerInfo> AuthenticationManager::GetPlayerInfo()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    co_return co_await GetPlayerInfoAsync();
}

// Any exception raised inside the try ends up as an invalid response, so callers check the
// response instead of catching.
Engine::Task<Common::GSResponseOf<std::string>> AuthenticationManager::ChangePlayerName(std::string username)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    std::exception_ptr failure;
    try
    {
        // The service's answer can differ from the requested name. The name variable receives the
        // name as requested, while the signal and the response carry the one the service returned.
        std::string stored = co_await AuthenticationService::Current().UpdatePlayerNameAsync(username);
        SetPlayerName(username);
        _nameChangedSignal.Dispatch(stored);
        co_return Common::GSResponseOf<std::string>::GetValidResponse(std::move(stored));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    VDEBUG_LOG_ERROR(Header() + "Error while trying to change username to '" + username + "'");
    VDEBUG_LOG_EXCEPTION(failure);
    co_return Common::GSResponseOf<std::string>::GetInvalidResponse(failure);
}

void AuthenticationManager::SetPlayerID(const std::string& playerId)
{
    if (m_PlayerIdVariable)
        m_PlayerIdVariable->SetValue(playerId);
}

void AuthenticationManager::SetPlayerName(const std::string& playerName)
{
    if (m_PlayerNameVariable)
        m_PlayerNameVariable->SetValue(playerName);
}

// A failed switch is logged and not passed on, so the caller cannot tell from the call whether the
// profile changed.
void AuthenticationManager::SwitchProfile(const std::string& profileName)
{
    try
    {
        AuthenticationService::Current().SwitchProfile(profileName);
    }
    catch (const std::exception& failure)
    {
        VDEBUG_LOG_EXCEPTION(failure);
    }
}

bool AuthenticationManager::SessionTokenExists() const { return AuthenticationService::Current().SessionTokenExists(); }

void AuthenticationManager::ClearSessionToken() { AuthenticationService::Current().ClearSessionToken(); }

Engine::Task<> AuthenticationManager::DisplayAccountResolutionWindow()
{
    return DisplayWindowAndHideLoader(m_AccountResolutionWindow);
}

Engine::Task<> AuthenticationManager::DisplayPlatformSign()
{
    return DisplayWindowAndHideLoader(m_PlatformSignInWindow);
}

// Completes when the window has been closed, or at once when the definition or the window manager
// is missing. The definition is taken by value so that the coroutine owns its reference while
// suspended.
Engine::Task<> AuthenticationManager::DisplayWindowAndHideLoader(Engine::Ptr<Vesk::View::WindowDefinition> definition)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    if (!definition || !windows)
        co_return;
    // Shared between the close callback and the wait below, because either may still hold the flag
    // after the other is gone.
    auto closed = std::make_shared<bool>(false);
    const auto window =
        windows->OpenWindowOnRoot(definition, {}, [closed](const Vesk::View::WindowReturnData&) { *closed = true; });
    // The loader is hidden only once a window has really opened; otherwise nothing would be there
    // to bring it back.
    const auto hider = AGame::Service<Vesk::Loader::LoaderDisplayHider>();
    if (window && hider)
        hider->SetVisible(false, false);
    if (window)
    {
        // Named, not a temporary of the co_await: GCC 12 destroys such a temporary's captures twice.
        std::function<bool()> isClosed = [closed] { return *closed; };
        co_await Engine::Tasks::WaitUntil(std::move(isClosed));
    }
    // Matches the condition for hiding. The hider is looked up again because the service may have
    // been replaced or removed while the window was open.
    if (window)
        if (const auto shownAgain = AGame::Service<Vesk::Loader::LoaderDisplayHider>())
            shownAgain->SetVisible(true, false);
}

void AuthenticationManager::AppendNotification(Engine::GameServices::PlayerNotification notification)
{
    // Added at the back and taken from the front by ShowNotifications, so notifications appear in
    // the order they arrived.
    _notificationsQueue.push_back(std::move(notification));
}

void AuthenticationManager::AppendNotifications(
    const std::vector<Engine::GameServices::PlayerNotification>& notifications)
{
    for (const auto& notification : notifications)
        AppendNotification(notification);
}

// A successful response leads to a fetch when the backend has something newer than the last read
// date; a failed one yields only the notifications attached to its exception. The response is
// taken by value so that it stays valid across the suspension.
Engine::Task<> AuthenticationManager::AppendNotifications(Common::GSResponse response)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    if (!response.Sucessfull())
    {
        if (!response.Exception())
            co_return;
        // Only an AuthenticationException can carry notifications. Others are ignored without
        // logging here, as the sign-in methods have already logged the failure.
        try
        {
            std::rethrow_exception(response.Exception());
        }
        catch (const AuthenticationException& failure)
        {
            if (failure.Notifications())
                AppendNotifications(*failure.Notifications());
        }
        catch (...)
        {
        }
        co_return;
    }
    // A failed fetch is logged and goes no further, so a sign-in that succeeded still reports
    // success.
    std::exception_ptr failure;
    try
    {
        const std::optional<std::string> latest = AuthenticationService::Current().LastNotificationDate();
        int64_t latestTime = 0;
        if (!latest || !ReadNotificationTime(*latest, latestTime, "The backend's last notification date"))
            co_return;
        // Equal dates count as read: with 500 stored, a latest date of 500 stops here and 501
        // fetches.
        if (LastReadNotificationDate() >= latestTime)
            co_return;
        const std::vector<Engine::GameServices::PlayerNotification> fetched =
            co_await AuthenticationService::Current().GetNotificationsAsync();
        // Everything fetched is queued; the dates are not compared again for the single records.
        AppendNotifications(fetched);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        VDEBUG_LOG_EXCEPTION(failure);
}

// Shows one notification, waits until its window is closed, then records its date. Without a
// window definition, a window manager or an opened window the wait is skipped, but the date is
// still recorded.
Engine::Task<> AuthenticationManager::ShowNotification(Engine::GameServices::PlayerNotification notification)
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    if (m_NotificationWindow && windows)
    {
        auto closed = std::make_shared<bool>(false);
        const auto window =
            windows->OpenWindowOnRoot(m_NotificationWindow, Engine::Any(notification),
                                      [closed](const Vesk::View::WindowReturnData&) { *closed = true; });
        if (window)
        {
            std::function<bool()> isClosed = [closed] { return *closed; };
            co_await Engine::Tasks::WaitUntil(std::move(isClosed));
        }
    }
    // The stored date only moves forward: after one created at 500, showing one from 300 leaves
    // 500 in place.
    int64_t created = 0;
    // A record of a bad time is shown but leaves the stored time as it is.
    if (ReadNotificationTime(notification.CreatedAt, created, "The notification's creation time") &&
        created > LastReadNotificationDate())
        SetLastReadNotificationDate(created);
}

// Notifications queued while a window is open are shown in the same run, because the queue is
// checked again after each one.
Engine::Task<> AuthenticationManager::ShowNotifications()
{
    Engine::Ptr<Engine::Object> self = shared_from_this();
    while (!_notificationsQueue.empty())
    {
        // Taken out of the queue before the wait, so that a second run started meanwhile cannot
        // show the same notification again.
        Engine::GameServices::PlayerNotification next = std::move(_notificationsQueue.front());
        _notificationsQueue.pop_front();
        co_await ShowNotification(std::move(next));
    }
}

void AuthenticationManager::OnReboot() { AuthenticationService::Current().SignOut(false); }

// Subscribing is all the loading there is, so the task is already finished on return and no
// progress is reported.
Engine::Task<> AuthenticationManager::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    Subscribe();
    return Engine::Task<>::CompletedTask();
}

// Extends the base's set instead of replacing it; the window manager is what the sign-in,
// resolution and notification windows are opened with.
void AuthenticationManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::View::WindowManager));
    dependencies.insert(typeid(Vesk::GameServices::GameServicesManager));
}

void AuthenticationManager::OnDestroy()
{
    ALoadableServiceManager::OnDestroy();
    Unsubscribe();
}

// Detaches first, so loading a second time does not leave every handler registered twice.
void AuthenticationManager::Subscribe()
{
    Unsubscribe();
    const Engine::Ptr<AuthenticationManager> self = SharedAs<AuthenticationManager>();
    const std::shared_ptr<Engine::GameServices::IAuthenticationService> service =
        AuthenticationService::CurrentShared();
    service->SignedIn().AddListener(Engine::Signal<>::Callback::BindWeak(self, &AuthenticationManager::OnSignedIn));
    service->SignedOut().AddListener(Engine::Signal<>::Callback::BindWeak(self, &AuthenticationManager::OnSignedOut));
    service->SignInFailed().AddListener(
        Engine::Signal<RequestFailedException>::Callback::BindWeak(self, &AuthenticationManager::OnSignInFailed));
    service->Expired().AddListener(Engine::Signal<>::Callback::BindWeak(self, &AuthenticationManager::OnExpired));
    // Remembers the service that was actually subscribed to, so that Unsubscribe detaches from it
    // even if another one has become current.
    _subscribed = service;
}

void AuthenticationManager::Unsubscribe()
{
    const std::shared_ptr<Engine::GameServices::IAuthenticationService> service = _subscribed.lock();
    // Cleared before the early return, which makes a repeated call harmless. A service that no
    // longer exists has no listeners left to remove.
    _subscribed.reset();
    if (!service)
        return;
    // The callbacks are built anew and must match those added in Subscribe by object and method. A
    // handler added there needs its counterpart here.
    const Engine::Ptr<AuthenticationManager> self = SharedAs<AuthenticationManager>();
    service->SignedIn().RemoveListener(Engine::Signal<>::Callback::BindWeak(self, &AuthenticationManager::OnSignedIn));
    service->SignedOut().RemoveListener(
        Engine::Signal<>::Callback::BindWeak(self, &AuthenticationManager::OnSignedOut));
    service->SignInFailed().RemoveListener(
        Engine::Signal<RequestFailedException>::Callback::BindWeak(self, &AuthenticationManager::OnSignInFailed));
    service->Expired().RemoveListener(Engine::Signal<>::Callback::BindWeak(self, &AuthenticationManager::OnExpired));
}

// Copies the service's state into the shared variables, with a missing id or name becoming empty
// text. The name is the service's own, without the fallback that PlayerFullName applies.
void AuthenticationManager::OnSignedIn()
{
    const auto& service = AuthenticationService::Current();
    SetPlayerID(service.PlayerId().value_or(""));
    SetPlayerName(service.PlayerName().value_or(""));
}

// Empties both variables so that their readers do not keep the previous player's id and name.
void AuthenticationManager::OnSignedOut()
{
    SetPlayerID("");
    SetPlayerName("");
}

// Logs the code only; the caller of the sign-in learns of the failure from its response.
void AuthenticationManager::OnSignInFailed(Engine::GameServices::RequestFailedException failure)
{
    VDEBUG_LOG_ERROR(fmt::format("[{}] Sign in failed with error code: {}", CLASS_NAME, failure.ErrorCode()));
}

// Leaves the id and name variables as they are; they are emptied only when the service reports a
// sign-out.
void AuthenticationManager::OnExpired()
{
    VDEBUG_LOG_WARNING(fmt::format("[{}] $Session expired, player needs to relogin", CLASS_NAME));
}

} // namespace Vesk::GameServices::Authentication
