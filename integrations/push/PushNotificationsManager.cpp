/*
 * Connects the game to Firebase messaging. Loading subscribes to messages and tokens, asks for the
 * permission and then fetches the token, each step logging its own failure instead of throwing it
 * on. Fetched and pushed tokens both end in OnTokenReceived, and messages in OnMessageReceived;
 * these store the value and then signal it. OnDestroy undoes the subscription.
 */
#include "integrations/push/PushNotificationsManager.h"

#include <exception>
#include <typeindex>

#include "core/logging/Debug.h"
#include "integrations/platform/FirebaseCoreManager.h"

namespace Vesk::PushNotifications
{

namespace
{

void LogPushFailure(const char* message, const std::exception_ptr& error, const Engine::Object* context)
{
    Debug::LogError(message, context);
    Debug::LogException(error, context);
}

} // namespace

void PushNotificationsManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<PushNotificationsManager>::PopulateDependencies(dependencies);
    // Makes the Firebase core a dependency of this service, in addition to those of the base
    // class.
    dependencies.insert(std::type_index(typeid(Firebase::FirebaseCoreManager)));
}

Engine::Task<> PushNotificationsManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    Engine::IFirebaseMessaging& messaging = Engine::FirebaseMessaging::Current();
    try
    {
        messaging.AddMessageReceivedListener(_onMessage);
        messaging.AddTokenReceivedListener(_onToken);
        _subscribed = true;
    }
    catch (...)
    {
        // The throw may have come from the second subscription, when the message listener was
        // already in place. _subscribed is still false then, so OnDestroy would not remove it.
        messaging.RemoveMessageReceivedListener(_onMessage);
        LogPushFailure("[PushNotifications] Initialization failed, read later exception.", std::current_exception(),
                       this);
        // Ends the load normally but early: without the subscription neither the permission nor
        // the token is asked for.
        co_return;
    }
    // A refused or failed permission request still leaves the token to ask for, and the service to register.
    std::exception_ptr permissionError;
    try
    {
        Engine::Task<> permission = messaging.RequestPermissionAsync();
        co_await permission;
    }
    catch (...)
    {
        permissionError = std::current_exception();
    }
    if (permissionError)
        LogPushFailure("[PushNotifications] Permission request failed, read later exception.", permissionError, this);
    Engine::Task<> token = GetTokenAsync();
    co_await token;
}

Engine::Task<> PushNotificationsManager::GetTokenAsync()
{
    std::exception_ptr error;
    std::string token;
    try
    {
        Engine::Task<std::string> request = Engine::FirebaseMessaging::Current().GetTokenAsync();
        token = co_await request;
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (error)
    {
        LogPushFailure("[PushNotifications] Token fetch failed, read later exception.", error, this);
        co_return;
    }
    // Takes the same way as a token pushed by the platform, so listeners of PushTokenReceived hear
    // of both.
    OnTokenReceived(std::move(token));
}

void PushNotificationsManager::OnTokenReceived(std::string token)
{
    // Stored before the signal, so a listener that reads PushToken() already sees the new one.
    _pushToken = token;
    PushTokenReceived.Dispatch(token);
}

void PushNotificationsManager::OnMessageReceived(std::optional<Engine::FirebaseMessage> message)
{
    // An empty message is neither stored nor signalled.
    if (!message)
        return;
    _receivedMessages.push_back(*message);
    MessageReceived.Dispatch(*message);
}

void PushNotificationsManager::OnDestroy()
{
    ALoadableServiceManager<PushNotificationsManager>::OnDestroy();
    // Set only once both listeners were added, so a manager that never loaded or failed to
    // subscribe skips this.
    if (_subscribed)
    {
        Engine::IFirebaseMessaging& messaging = Engine::FirebaseMessaging::Current();
        messaging.RemoveMessageReceivedListener(_onMessage);
        messaging.RemoveTokenReceivedListener(_onToken);
        _subscribed = false;
    }
}

} // namespace Vesk::PushNotifications
